// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <string_view>

#include "tests/ui/WindowFixture.h"

namespace orvantel::test {
namespace {

using Keyboard = WindowTest;

// Listed in the order in which Enter walks them. The result field edres is not here because it
// takes no typing.
constexpr const char* kEntryFields[] = {"eda", "edxa", "edb", "edxb", "edxp"};

// Any other name counts as an exponent, edres included, so pass only the fields of kEntryFields.
bool IsCoefficient(const QLineEdit* field) {
  return field->objectName() == "eda" || field->objectName() == "edb";
}

// Focuses the field holding text with the caret at its end.
void Prepare(QLineEdit* field, const QString& text) {
  // setText also clears the selection and the undo history, so nothing from an earlier row or test
  // step carries over into the next one.
  field->setFocus();
  field->setText(text);
  field->end(false);
}

TEST_F(Keyboard, EachFieldTakesOnlyItsCharacters) {
  struct Row {
    char typed;
    bool coefficient;  // eda, edb
    bool exponent;     // edxa, edxb, edxp
  };
  const Row rows[] = {
      {'0', true, true},   {'5', true, true},   {'9', true, true},   {'-', true, false},
      {'a', false, false}, {'Z', false, false}, {',', false, false}, {'.', false, false},
      {'+', false, false}, {' ', false, false}, {'e', false, false}, {'$', false, false},
  };
  for (const char* name : kEntryFields) {
    QLineEdit* field = Field(name);
    for (const Row& row : rows) {
      // One character leaves room for a second in every field. In a full field a character stopped
      // by the length limit would look the same as one stopped by the filter.
      Prepare(field, "1");
      QTest::keyClick(field, row.typed);
      const bool taken = IsCoefficient(field) ? row.coefficient : row.exponent;
      EXPECT_EQ(field->text(), taken ? QString("1") + row.typed : QString("1"))
          << name << " typed '" << row.typed << "'";
    }
  }
}

TEST_F(Keyboard, ControlCharacterShortcutsAreDiscardedInEveryEntryField) {
  struct Row {
    const char* label;
    Qt::Key key;
    QString text;  // as the keyboard backend reports it
  };
  // The last two rows repeat paste and cut with the control code as the event's text instead of
  // the letter; both forms must be discarded.
  const Row rows[] = {
      {"Ctrl+C", Qt::Key_C, "c"},
      {"Ctrl+V", Qt::Key_V, "v"},
      {"Ctrl+X", Qt::Key_X, "x"},
      {"Ctrl+Z", Qt::Key_Z, "z"},
      {"Ctrl+A", Qt::Key_A, "a"},
      {"Ctrl+V as \\x16", Qt::Key_V, QString(QChar(22))},
      {"Ctrl+X as \\x18", Qt::Key_X, QString(QChar(24))},
  };
  QClipboard* clipboard = QGuiApplication::clipboard();
  for (const char* name : kEntryFields) {
    QLineEdit* field = Field(name);
    for (const Row& row : rows) {
      Prepare(field, "1");
      QTest::keyClick(field, '2');  // something to undo
      field->setSelection(0, 1);    // something to cut or copy
      // With 12 in the field, 1 selected and 7 on the clipboard, every shortcut would leave a
      // trace: copy puts 1 on the clipboard, cut also leaves 2, paste gives 72, undo takes back
      // the typed 2, and select all widens the selection to 12.
      clipboard->setText("7");
      // sendKeyEvent takes the text separately from the key, which lets a row choose the form that
      // is reported.
      QTest::sendKeyEvent(QTest::Click, field, row.key, row.text, Qt::ControlModifier);
      EXPECT_EQ(field->text(), "12") << name << " " << row.label;
      EXPECT_EQ(field->selectedText(), "1") << name << " " << row.label;
      EXPECT_EQ(clipboard->text(), "7") << name << " " << row.label;
    }
  }
}

TEST_F(Keyboard, KeysWithoutACharacterStillEdit) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  for (const char* name : {"eda", "edxa"}) {  // one field of each filter
    QLineEdit* field = Field(name);
    Prepare(field, "12");
    // Left puts the caret between the digits, so Backspace removes the 1 and leaves 2. End
    // followed by Home then brings the caret in front of the 2, where Delete can remove it.
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "2") << name;
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(field->text(), "") << name;

    clipboard->setText("34");
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(field->text(), "34") << name << ": Shift+Insert pastes";

    field->setSelection(0, 1);
    QTest::keyClick(field, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "3") << name << ": Ctrl+Insert copies";

    // Selects the 4 of 34. The clipboard still holds the 3 copied above, so reading 4 afterwards
    // shows that the cut wrote to it.
    field->setSelection(1, 1);
    QTest::keyClick(field, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(field->text(), "3") << name << ": Shift+Delete cuts";
    EXPECT_EQ(clipboard->text(), "4") << name;
  }
}

TEST_F(Keyboard, LengthLimitsBoundTypingAndPasting) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  for (const char* name : kEntryFields) {
    QLineEdit* field = Field(name);
    // The limit comes from the same rule function for both kinds of field: with 4 for a
    // coefficient and 2 for an exponent, full is 1234 or 12.
    const auto limit = static_cast<qsizetype>(
        FieldMaxLength(IsCoefficient(field) ? FieldKind::Coefficient : FieldKind::Exponent));
    const QString full = QString("123456").left(limit);

    Prepare(field, "1");
    QTest::keyClicks(field, "23456");
    EXPECT_EQ(field->text(), full) << name << " typed";

    // Typing reaches the limit one key at a time, while a paste arrives as a single insertion. It
    // must be cut to what fits, not refused as a whole.
    Prepare(field, "");
    clipboard->setText("123456");
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(field->text(), full) << name << " pasted";
  }
}

TEST_F(Keyboard, DroppedTextAndInputMethodCommitsNeverReachAField) {
  for (const char* name : kEntryFields) {
    QLineEdit* field = Field(name);
    Prepare(field, "1");
    // The drag and drop events keep only a pointer to this data, so it has to outlive both of
    // them.
    QMimeData dragged;
    dragged.setText("abc");
    const QPointF inside = field->rect().center();
    QDragEnterEvent enter(inside.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    EXPECT_FALSE(enter.isAccepted()) << name << " accepts a drag";
    // Sent even though the drag was refused, so the field must also ignore a drop that reaches it
    // directly.
    QDropEvent drop(inside, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);

    QInputMethodEvent composed;
    // A commit arrives without key presses, so a filter on keys alone would not see it. The digits
    // in it are valid for every field, and still none of them may arrive.
    composed.setCommitString("x99999");
    QApplication::sendEvent(field, &composed);

    EXPECT_EQ(field->text(), "1") << name;
  }
}

TEST_F(Keyboard, EnterWalksTheFormulaToTheButtonAndTheSecondEnterCalculates) {
  QLineEdit* result = Field("edres");
  QWidget* focused = Field("eda");
  focused->setFocus();
  // Each step presses Enter on the widget that really has the focus, not on the one expected, so
  // the walk follows the window's own order.
  for (const char* next : {"edxa", "edb", "edxb", "edxp", "btncalc"}) {
    QTest::keyClick(focused, Qt::Key_Return);
    focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->objectName(), next);
  }
  for (const char* name : kEntryFields) EXPECT_EQ(Field(name)->text(), "1") << name;
  // Reaching the button must not calculate yet; that takes one more Enter. With 1 in all five
  // fields the answer is then X + Y.
  EXPECT_EQ(result->text(), "");
  QTest::keyClick(focused, Qt::Key_Return);
  EXPECT_EQ(result->text(), "X + Y");

  // The keypad's Enter does the same, and Space presses the button too.
  result->clear();
  Field("edxp")->setFocus();
  QTest::keyClick(Field("edxp"), Qt::Key_Enter, Qt::KeypadModifier);
  ASSERT_EQ(QApplication::focusWidget(), Button());
  // The result was cleared above, so the text checked next can only come from this press.
  QTest::keyClick(Button(), Qt::Key_Space);
  EXPECT_EQ(result->text(), "X + Y");
}

TEST_F(Keyboard, TabWrapsFromTheResultBackToTheFirstCoefficient) {
  // The read-only result is still a stop in the Tab order, and the last one, so the chain closes
  // here in both directions.
  Field("edres")->setFocus();
  QTest::keyClick(Field("edres"), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Field("eda"));
  QTest::keyClick(Field("eda"), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), Field("edres"));
}

TEST_F(Keyboard, ExponentsAndResultSelectAllOnKeyboardEntryCoefficientsKeepTheirCaret) {
  struct Row {
    const char* from;
    Qt::Key key;
    const char* to;
  };
  // Moves that end on the button are left out, since the target must be a line edit whose
  // selection can be checked. The Return rows expect the same selection as the Tab rows.
  const Row rows[] = {
      {"edres", Qt::Key_Tab, "eda"},        {"eda", Qt::Key_Tab, "edxa"},
      {"edxa", Qt::Key_Tab, "edb"},         {"edb", Qt::Key_Tab, "edxb"},
      {"edxb", Qt::Key_Tab, "edxp"},        {"btncalc", Qt::Key_Tab, "edres"},
      {"edxa", Qt::Key_Backtab, "eda"},     {"edb", Qt::Key_Backtab, "edxa"},
      {"edxb", Qt::Key_Backtab, "edb"},     {"edxp", Qt::Key_Backtab, "edxb"},
      {"btncalc", Qt::Key_Backtab, "edxp"}, {"eda", Qt::Key_Backtab, "edres"},
      {"eda", Qt::Key_Return, "edxa"},      {"edxa", Qt::Key_Return, "edb"},
      {"edb", Qt::Key_Return, "edxb"},      {"edxb", Qt::Key_Return, "edxp"},
  };
  Field("edres")->setText("X + Y");
  for (const Row& row : rows) {
    QLineEdit* target = Field(row.to);
    // As a string_view the name is compared by its characters; comparing the const char pointers
    // would compare addresses.
    const std::string_view to = row.to;
    const bool selects = to != "eda" && to != "edb";
    target->setFocus();
    target->setText("12");
    // Position 1 is neither the start nor the end of 12, so a caret that was reset on entry would
    // be noticed.
    target->setCursorPosition(1);
    QWidget* from = Control(row.from);
    // Setting the focus from code is not a keyboard entry, so the key press that follows is what
    // selects or keeps the caret in the target.
    from->setFocus();
    QTest::keyClick(from, row.key);
    ASSERT_EQ(QApplication::focusWidget(), target) << row.from << " -> " << row.to;
    if (selects) {
      EXPECT_EQ(target->selectedText(), target->text()) << row.to;
    } else {
      EXPECT_FALSE(target->hasSelectedText()) << row.to;
      EXPECT_EQ(target->cursorPosition(), 1) << row.to;
    }
  }
  // So typing after Tab replaces an exponent but inserts into a coefficient.
  QLineEdit* b = Field("edb");
  b->setFocus();
  b->setText("12");
  b->setCursorPosition(1);
  Field("eda")->setFocus();
  QTest::keyClick(Field("eda"), Qt::Key_Tab);
  // The rows above left 12 in edxa, which is already full. The 5 gets in only because the Tab
  // selected that text for it to replace.
  QTest::keyClick(Field("edxa"), '5');
  EXPECT_EQ(Field("edxa")->text(), "5");
  QTest::keyClick(Field("edxa"), Qt::Key_Tab);
  QTest::keyClick(b, '5');
  EXPECT_EQ(b->text(), "152");
}

TEST_F(Keyboard, TheResultIsReadOnlyButCopyable) {
  QLineEdit* result = Field("edres");
  Button()->click();
  ASSERT_EQ(result->text(), "X + Y");
  // click() does not move the focus, so the button is focused here for Tab to enter the result by
  // keyboard, which selects its whole text.
  Button()->setFocus();
  QTest::keyClick(Button(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), result);
  // With everything selected, a writable field would lose its text to the first key typed.
  QTest::keyClicks(result, "5-");
  QTest::keyClick(result, Qt::Key_Delete);
  EXPECT_EQ(result->text(), "X + Y");
  // Unlike the entry fields, the result lets Ctrl+C through. It copies the selection that the Tab
  // made, so the whole result reaches the clipboard.
  QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "X + Y");
}

}  // namespace
}  // namespace orvantel::test
