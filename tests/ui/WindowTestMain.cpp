// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <QThreadPool>

// The main of every Qt test program, and the one place their environment is
// set, so that ctest, valgrind and a test program run by hand see the same.
int main(int argc, char* argv[]) {
  // Real widgets, no display needed; a run may give the offscreen platform its
  // own screens, or name another platform with -platform.
  if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith("offscreen")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // The tests are written for Brazil, where "," separates the decimals, as
  // QLocale::system() reads it from LC_ALL. The caller's locale (C.UTF-8 in a
  // Debian package build, say) is not theirs: only a run that tries another
  // separator names one, in ORVANTEL_TEST_LOCALE.
  const QByteArray locale = qEnvironmentVariableIsSet("ORVANTEL_TEST_LOCALE")
                                ? qgetenv("ORVANTEL_TEST_LOCALE")
                                : QByteArray("pt_BR.UTF-8");
  qputenv("LC_ALL", locale);
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  // The raster engine paints large areas on Qt's global thread pool; its idle
  // workers would otherwise still be alive at exit, and valgrind counts their
  // thread objects as lost.
  QThreadPool::globalInstance()->waitForDone();
  return status;
}
