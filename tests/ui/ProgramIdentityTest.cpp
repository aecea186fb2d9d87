#include <gtest/gtest.h>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <memory>

#include "ui/ProgramIdentity.h"
#include "ui/UMain.h"

namespace {

class ProgramIdentity : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "orvantel";
    static char* argv[] = {name, nullptr};
    application_ = std::make_unique<QApplication>(argc, argv);
    orvantel::ApplyProgramIdentity();
  }
  static void TearDownTestSuite() { application_.reset(); }

 private:
  static inline std::unique_ptr<QApplication> application_;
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
