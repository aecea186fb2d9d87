// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// The reference for the start-up benchmark: the least a Qt Widgets window with
// an entry field and a button costs.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(352, 150);
  QLineEdit field(&window);
  field.setGeometry(8, 112, 337, 31);
  QPushButton button(QStringLiteral("Calcular"), &window);
  button.setGeometry(272, 72, 75, 25);
  window.show();
  return application.exec();
}
