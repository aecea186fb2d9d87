// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include <QApplication>

#include "ui/ProgramIdentity.h"
#include "ui/UMain.h"

// Sets the program's identity, then shows the form; declared after the application, the form is
// destroyed before it.
int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  orvantel::ApplyProgramIdentity();
  orvantel::TForm1 form;
  form.show();
  return application.exec();
}
