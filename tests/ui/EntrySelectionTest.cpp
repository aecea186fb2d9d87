// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/EntrySelection.h"

namespace orvantel {
namespace {

// Checks KeepCaretOnKeyboardEntry by tabbing between a plain field and one it was applied to. Both
// hold 12, and the caret set at 1 beforehand must survive the trip out by Backtab and back by Tab.
TEST(EntrySelection, AFieldThatKeepsItsCaretIsEnteredByKeyboardWhereAPlainOneSelectsAll) {
  QWidget window;
  auto* plain = new QLineEdit("12", &window);
  auto* keeping = new QLineEdit("12", &window);
  KeepCaretOnKeyboardEntry(*keeping);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(plain);
  layout->addWidget(keeping);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  keeping->setFocus();
  keeping->setCursorPosition(1);
  QTest::keyClick(keeping, Qt::Key_Backtab);
  ASSERT_TRUE(plain->hasFocus());
  EXPECT_EQ(plain->selectedText(), "12");

  QTest::keyClick(plain, Qt::Key_Tab);
  ASSERT_TRUE(keeping->hasFocus());
  EXPECT_FALSE(keeping->hasSelectedText());
  EXPECT_EQ(keeping->cursorPosition(), 1);
  // Typed between the two digits, the 5 gives 152; had the entry selected all, just 5 would be
  // left.
  QTest::keyClicks(keeping, "5");
  EXPECT_EQ(keeping->text(), "152");
}

}  // namespace
}  // namespace orvantel
