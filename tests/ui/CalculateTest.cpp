// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include <QAccessible>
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

// What the result line shows: its picture and where its caret is.
struct ResultView {
  QImage picture;
  int caret;
};

class LongResult : public CalculateWith {
 protected:
  ResultView View() {
    QLineEdit* result = Field("edres");
    return {result->grab().toImage(), result->cursorPosition()};
  }
  // The result line as it looks holding only text, from its first character.
  QImage Showing(const QString& text) {
    QLineEdit* result = Field("edres");
    const QString whole = result->text();
    const int caret = result->cursorPosition();
    result->setText(text);
    result->setCursorPosition(0);
    QImage picture = result->grab().toImage();
    result->setText(whole);
    result->setCursorPosition(caret);
    return picture;
  }
  // Fills (3X + 7Y)^p and calculates; the result is far wider than its line.
  void Calculate(const char* p) {
    Fill({.a = "3", .b = "7", .p = p});
    ASSERT_TRUE(PressCalcular().empty());
    QLineEdit* result = Field("edres");
    ASSERT_GT(result->fontMetrics().horizontalAdvance(result->text()), 4 * result->width());
  }
};

TEST_F(LongResult, OpensAtItsFirstTermWhereverTheLastOneWasScrolled) {
  QLineEdit* result = Field("edres");
  Calculate("60");
  ASSERT_TRUE(result->text().section(" + ", 0, 0).endsWith("X^60"));
  result->end(false);  // the view at the last terms, as setText alone leaves it
  const QImage atTheEnd = View().picture;

  Calculate("59");
  const QString first = result->text().section(" + ", 0, 0);
  ASSERT_TRUE(first.endsWith("X^59")) << first.toStdString();
  EXPECT_EQ(result->cursorPosition(), 0);
  // Painted from the first character: the left part matches a line holding only
  // the first term, up to where the first term's glyphs end.
  const int leftPart = result->fontMetrics().horizontalAdvance(first);
  const QImage shown = View().picture;
  const QImage reference = Showing(first);
  ASSERT_EQ(shown.size(), reference.size());
  const qreal scale = shown.devicePixelRatio();
  const QRect compared(0, 0, qRound(leftPart * scale), shown.height());
  EXPECT_EQ(shown.copy(compared), reference.copy(compared));
  EXPECT_NE(atTheEnd.copy(compared), reference.copy(compared));

  // The line still works as before: Home and End scroll, Tab selects all, and
  // copying copies the whole line.
  result->setFocus();
  QTest::keyClick(result, Qt::Key_End);
  EXPECT_EQ(result->cursorPosition(), result->text().size());
  EXPECT_NE(View().picture.copy(compared), reference.copy(compared));
  QTest::keyClick(result, Qt::Key_Home);
  EXPECT_EQ(result->cursorPosition(), 0);
  Button()->setFocus();
  QTest::keyClick(Button(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), result);
  EXPECT_EQ(result->selectedText(), result->text());
  QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), result->text());
}

TEST_F(LongResult, AFailedCalculationMovesNothingOfTheLine) {
  QLineEdit* result = Field("edres");
  Calculate("60");
  result->setCursorPosition(200);  // scrolled into the middle
  const QString text = result->text();
  const ResultView before = View();
  for (const test::FieldTexts& bad :
       {test::FieldTexts{.a = ""}, test::FieldTexts{.a = "0"}, test::FieldTexts{.p = "67"}}) {
    Fill(bad);
    ASSERT_EQ(PressCalcular().size(), 1u);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    EXPECT_EQ(result->text(), text);
    const ResultView after = View();
    EXPECT_EQ(after.caret, before.caret);
    EXPECT_TRUE(after.picture == before.picture);
  }
}

TEST_F(LongResult, AssistiveTechnologyReadsTheCaretAtTheStart) {
  QLineEdit* result = Field("edres");
  QAccessibleInterface* line = QAccessible::queryAccessibleInterface(result);
  ASSERT_NE(line, nullptr);
  QAccessibleTextInterface* text = line->textInterface();
  ASSERT_NE(text, nullptr);
  Calculate("60");
  result->end(false);
  ASSERT_EQ(text->cursorPosition(), result->text().size());
  Calculate("60");
  EXPECT_EQ(text->cursorPosition(), 0);
  const QString first = result->text().section(" + ", 0, 0);
  ASSERT_TRUE(first.endsWith("X^60")) << first.toStdString();
  EXPECT_EQ(text->text(0, first.size()).toStdString(), first.toStdString());
}

TEST_F(CalculateWith, TheInitialOnesGiveXPlusY) {
  QTest::mouseClick(Button(), Qt::LeftButton);
  EXPECT_EQ(Field("edres")->text(), "X + Y");
}

TEST_F(CalculateWith, TheResultShowsSuperscriptsAndNegativeTerms) {
  for (const JourneyCase& c : kJourneyCases) {
    SCOPED_TRACE(c.name);
    Fill(c.fields);
    EXPECT_TRUE(PressCalcular().empty());
    EXPECT_EQ(Field("edres")->text(), Utf8(c.result));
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

// The separator is the system locale's: "," under pt_BR, "." where the run names C.UTF-8.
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
