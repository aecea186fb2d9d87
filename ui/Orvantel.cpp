#include <QApplication>

#include "UMain.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  orvantel::TForm1 form;
  form.show();
  return application.exec();
}
