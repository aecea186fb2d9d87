// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "ui/ProgramIdentity.h"
#include "ui/UMain.h"

namespace {

// On the test program's QApplication, as main() applies it on the program's.
class ProgramIdentity : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { orvantel::ApplyProgramIdentity(); }
};

TEST_F(ProgramIdentity, ReportsTheReleasedVersion) {
  EXPECT_EQ(QCoreApplication::applicationVersion().toStdString(), "1.0.0.0");
}

TEST_F(ProgramIdentity, WindowCarriesThe48PixelIconWithAlpha) {
  orvantel::TForm1 form;
  const QIcon icon = form.windowIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_TRUE(icon.availableSizes().contains(QSize(48, 48)));
  EXPECT_TRUE(icon.pixmap(48).toImage().hasAlphaChannel());
}

// The window shows the bytes of orvantel-48.rgba; they must be the installed
// PNG's pixels, so that a redrawn icon cannot leave the window's copy behind.
TEST_F(ProgramIdentity, WindowIconIsTheInstalledPngToTheLastPixel) {
  const QImage png(QStringLiteral(ORVANTEL_ICON_PNG));
  ASSERT_EQ(png.size(), QSize(48, 48));
  const QImage expected =
      QPixmap::fromImage(png).toImage().convertToFormat(QImage::Format_RGBA8888);
  const QImage shown =
      QGuiApplication::windowIcon().pixmap(48).toImage().convertToFormat(QImage::Format_RGBA8888);
  ASSERT_EQ(shown.size(), expected.size());
  int differing = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) differing += shown.pixel(x, y) != expected.pixel(x, y);
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
