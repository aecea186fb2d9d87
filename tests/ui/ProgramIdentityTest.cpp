#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QIcon>
#include <QImage>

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

}  // namespace
