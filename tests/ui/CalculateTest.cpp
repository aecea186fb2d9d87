#include <QClipboard>
#include <QLocale>

#include "tests/ui/WindowFixture.h"

namespace orvantel::test {
namespace {

class CalculateWith : public WindowTest {
 protected:
  // Pastes text over the whole field, as a user would with Shift+Insert.
  void Paste(const char* name, const QString& text) {
    QLineEdit* field = Field(name);
    field->setFocus();
    field->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    ASSERT_EQ(field->text(), text);
  }
  // Presses the focused button with Enter, closing any box that comes up.
  std::vector<SeenBox> PressCalcular() {
    Button()->setFocus();
    BoxCatcher catcher;
    QTest::keyClick(Button(), Qt::Key_Return);
    return catcher.Boxes();
  }
};

TEST_F(CalculateWith, TheInitialOnesGiveXPlusY) {
  QTest::mouseClick(Button(), Qt::LeftButton);
  EXPECT_EQ(Field("edres")->text(), "X + Y");
}

TEST_F(CalculateWith, TheResultShowsSuperscriptsAndNegativeTerms) {
  struct Case {
    FieldTexts fields;
    const char* result;
  };
  const Case cases[] = {
      {{.a = "2", .b = "3", .p = "2"}, "4X² + 12X.Y + 9Y²"},
      {{.b = "-1", .p = "3"}, "X³ - 3X².Y + 3X.Y² - 1Y³"},
      {{.a = "-2"}, " - 2X + Y"},
  };
  for (const Case& c : cases) {
    Fill(c.fields);
    EXPECT_TRUE(PressCalcular().empty());
    EXPECT_EQ(Field("edres")->text(), QString::fromUtf8(c.result));
  }
}

class CalculateFails : public CalculateWith, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CalculateFails, WithOneStopBoxThatChangesNothing) {
  const FailureCase& c = GetParam();
  PressCalcular();
  ASSERT_EQ(Field("edres")->text(), "X + Y");
  Fill(c.fields);
  const QStringList before = Texts();
  const std::vector<SeenBox> boxes = PressCalcular();
  ASSERT_EQ(boxes.size(), 1u);
  const SeenBox& box = boxes.front();
  EXPECT_EQ(box.text, Utf8(c.box));
  EXPECT_EQ(box.textFormat, Qt::PlainText);
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.buttons, QMessageBox::Ok);
  EXPECT_TRUE(box.modal);
  EXPECT_EQ(box.title, "window_tests");  // this program file's name
  EXPECT_EQ(Texts(), before);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  EXPECT_EQ(QApplication::focusWidget(), Button());
}

INSTANTIATE_TEST_SUITE_P(FailureCases, CalculateFails,
                         ::testing::ValuesIn(FailuresTheWindowCanHold()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CalculateWith, TheBoxQuotesAFieldWithANulWhole) {
  static constexpr char kField[] =
      "1\0"
      "2";
  static constexpr char kMessage[] =
      "'1\0"
      "2' is not a valid floating point value.";
  Field("eda")->setText(QString::fromUtf8(kField, sizeof kField - 1));
  const std::vector<SeenBox> boxes = PressCalcular();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.front().text, QString::fromUtf8(kMessage, sizeof kMessage - 1));
}

TEST_F(CalculateWith, ANegativePowerPastedEmptiesTheResult) {
  PressCalcular();
  ASSERT_EQ(Field("edres")->text(), "X + Y");
  Paste("edxp", "-1");
  EXPECT_TRUE(PressCalcular().empty());
  EXPECT_EQ(Field("edres")->text(), "");
}

// The separator is the system locale's: "," under pt_BR, "." where the run sets LC_ALL=C.
TEST_F(CalculateWith, DecimalSeparatorFollowsTheSystemLocale) {
  const QString separator = QLocale::system().decimalPoint();
  const QString other = separator == "," ? "." : ",";
  Paste("eda", "1" + separator + "5");
  EXPECT_TRUE(PressCalcular().empty());
  EXPECT_EQ(Field("edres")->text(), "1" + separator + "5X + Y");

  Paste("eda", "1" + other + "5");
  const std::vector<SeenBox> boxes = PressCalcular();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.front().text, "'1" + other + "5' is not a valid floating point value.");
  EXPECT_EQ(Field("edres")->text(), "1" + separator + "5X + Y");
}

}  // namespace
}  // namespace orvantel::test
