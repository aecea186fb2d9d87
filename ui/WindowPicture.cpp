// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// Saves a picture of the window after calculating, for the README and docs/:
//   orvantel_window_picture FILE.png [a b xa xb p]
// The five numbers default to 2 3 1 1 2, (2X + 3Y)² expanded. QT_SCALE_FACTOR
// draws it at another scale.

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <cstdio>

#include "form/FormDescription.h"
#include "ui/UMain.h"

int main(int argc, char* argv[]) {
  if (argc != 2 && argc != 7) {
    std::fprintf(stderr, "usage: %s FILE.png [a b xa xb p]\n", argv[0]);
    return 2;
  }
  const char* numbers[] = {"2", "3", "1", "1", "2"};
  if (argc == 7) std::copy(argv + 2, argv + 7, numbers);
  // Drawn off screen so that the picture does not depend on the desktop's theme.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  orvantel::TForm1 form;
  int i = 0;
  for (const orvantel::ControlId input : orvantel::CommandInputs()) {
    form.findChild<QLineEdit*>(orvantel::FormControlOf(input).name)
        ->setText(QString::fromLocal8Bit(numbers[i++]));
  }
  form.show();
  form.findChild<QPushButton*>(orvantel::FormControlOf(orvantel::ControlId::btncalc).name)->click();
  return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
