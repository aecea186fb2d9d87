// Saves a picture of the window showing (2X + 3Y)² expanded: the one in the README.
//   orvantel_window_picture docs/window.png

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>

#include "ui/UMain.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
    return 2;
  }
  // Drawn off screen so that the picture does not depend on the desktop's theme.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  orvantel::TForm1 form;
  form.findChild<QLineEdit*>("eda")->setText("2");
  form.findChild<QLineEdit*>("edb")->setText("3");
  form.findChild<QLineEdit*>("edxp")->setText("2");
  form.show();
  form.findChild<QPushButton*>("btncalc")->click();
  return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
