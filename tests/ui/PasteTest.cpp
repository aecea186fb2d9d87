// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/ui/WindowFixture.h"

namespace orvantel::test {
namespace {

// Finds the context menu a field pops up, triggers the action of that caption
// ("Paste", "Undo", …; the program loads no translation of Qt's) and closes the
// menu.
void TriggerFromContextMenu(QLineEdit* field, const char* action) {
  const QPoint inside = field->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, inside, field->mapToGlobal(inside));
  QApplication::sendEvent(field, &event);
  QMenu* menu = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* candidate = qobject_cast<QMenu*>(widget); candidate && candidate->isVisible()) {
      menu = candidate;
    }
  }
  ASSERT_NE(menu, nullptr) << field->objectName().toStdString() << " showed no context menu";
  QAction* item = nullptr;
  for (QAction* candidate : menu->actions()) {
    // "&Paste\tCtrl+V": the caption before the shortcut, without its mnemonic.
    if (candidate->text().section('\t', 0, 0).remove('&') == action) item = candidate;
  }
  ASSERT_NE(item, nullptr) << action;
  ASSERT_TRUE(item->isEnabled()) << action;
  item->trigger();
  menu->close();
}

struct PastePath {
  const char* name;
  std::function<void(QLineEdit*, const QString&)> paste;
};

const PastePath kPastePaths[] = {
    {"Shift+Insert",
     [](QLineEdit* field, const QString& text) {
       QGuiApplication::clipboard()->setText(text);
       QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
     }},
    {"context menu",
     [](QLineEdit* field, const QString& text) {
       QGuiApplication::clipboard()->setText(text);
       TriggerFromContextMenu(field, "Paste");
     }},
    {"middle click",
     [](QLineEdit* field, const QString& text) {
       // The primary selection holds the text; a middle click inserts it where
       // it lands, here past the end of the field's text.
       QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
       QTest::mouseClick(field, Qt::MiddleButton, {}, {field->width() - 1, field->height() / 2});
     }},
};

constexpr const char* kEntryFields[] = {"eda", "edxa", "edb", "edxb", "edxp"};

class Paste : public WindowTest {
 protected:
  // The paths this platform offers: the primary selection is an X11 one.
  std::vector<const PastePath*> Paths() {
    std::vector<const PastePath*> paths;
    for (const PastePath& path : kPastePaths) {
      if (std::string(path.name) != "middle click" ||
          QGuiApplication::clipboard()->supportsSelection()) {
        paths.push_back(&path);
      }
    }
    return paths;
  }
  // Focuses the field holding text, the caret at its end.
  QLineEdit* Prepare(const char* name, const QString& text) {
    QLineEdit* field = Field(name);
    field->setFocus();
    field->setText(text);
    field->end(false);
    return field;
  }
};

TEST_F(Paste, EveryPathKeepsTheLengthLimitAndBringsAnyCharacterIn) {
  for (const PastePath* path : Paths()) {
    for (const char* name : kEntryFields) {
      const int limit = Field(name)->maxLength();
      ASSERT_LE(limit, 4);
      const std::string where = std::string(name) + " by " + path->name;

      // Pasted at the end, cut at the limit; letters and blanks arrive too.
      QLineEdit* field = Prepare(name, "1");
      path->paste(field, "a 345678");
      EXPECT_EQ(field->text(), QString("1a 345678").left(limit)) << where;

      // A full field takes nothing more.
      field = Prepare(name, QString("9876").left(limit));
      path->paste(field, "5");
      EXPECT_EQ(field->text(), QString("9876").left(limit)) << where;
    }
  }
}

TEST_F(Paste, SelectedTextIsReplacedWithinTheLimit) {
  for (const PastePath* path : Paths()) {
    if (std::string(path->name) == "middle click") continue;  // the click deselects
    for (const char* name : kEntryFields) {
      const int limit = Field(name)->maxLength();
      QLineEdit* field = Prepare(name, QString("12").left(limit));
      field->selectAll();
      path->paste(field, "x9999999");
      EXPECT_EQ(field->text(), QString("x9999999").left(limit)) << name << " by " << path->name;
    }
  }
}

// Ctrl+Z is discarded as a character; the context menu's Undo is the way back.
TEST_F(Paste, UndoAndRedoAfterPastesStayWithinTheLimit) {
  for (const PastePath* path : Paths()) {
    for (const char* name : kEntryFields) {
      const int limit = Field(name)->maxLength();
      const std::string where = std::string(name) + " by " + path->name;
      QLineEdit* field = Prepare(name, "");
      QTest::keyClick(field, '1');
      path->paste(field, "23456");
      const QString pasted = field->text();
      ASSERT_EQ(pasted, QString("123456").left(limit)) << where;
      path->paste(field, "7");  // nothing fits: no step for undo
      TriggerFromContextMenu(field, "Undo");
      EXPECT_EQ(field->text(), "1") << where;
      TriggerFromContextMenu(field, "Redo");
      EXPECT_EQ(field->text(), pasted) << where;
      for (int i = 0; i < 3 && field->isUndoAvailable(); ++i) {
        TriggerFromContextMenu(field, "Undo");
        EXPECT_LE(field->text().size(), limit) << where;
      }
      EXPECT_EQ(field->text(), "") << where;
    }
  }
}

// The limits count UTF-16 units: a character beyond them comes whole or not at all.
TEST_F(Paste, NoPathLeavesHalfACharacter) {
  const QString grin = QString::fromUtf8("\U0001F600");  // two UTF-16 units
  ASSERT_EQ(grin.size(), 2);
  struct Row {
    const char* name;
    QString before;
    QString pasted;
    QString after;
  };
  const Row rows[] = {
      {"edxp", "1", grin, "1"},
      {"edxp", "", grin, grin},
      {"edxp", "", "1" + grin, ""},  // what fits would end in half of it
      {"eda", "12", "3" + grin + "4", "12"},
      {"eda", "1", grin + "2", "1" + grin + "2"},
  };
  for (const PastePath* path : Paths()) {
    for (const Row& row : rows) {
      QLineEdit* field = Prepare(row.name, row.before);
      path->paste(field, row.pasted);
      const std::string where = std::string(row.name) + " by " + path->name + " of " +
                                row.pasted.toStdString() + " into " + row.before.toStdString();
      EXPECT_EQ(field->text().toStdString(), row.after.toStdString()) << where;
      EXPECT_EQ(field->isUndoAvailable(), row.after != row.before) << where;
      if (field->isUndoAvailable()) TriggerFromContextMenu(field, "Undo");
      EXPECT_EQ(field->text().toStdString(), row.before.toStdString()) << where << ", undone";
    }
  }
}

TEST_F(Paste, TheMiddleClickPathIsTestedWhereThePlatformHasAPrimarySelection) {
  if (!QGuiApplication::clipboard()->supportsSelection()) {
    GTEST_SKIP() << QGuiApplication::platformName().toStdString()
                 << " has no primary selection; the X11 run covers the middle click";
  }
  EXPECT_EQ(Paths().size(), std::size(kPastePaths));
}

}  // namespace
}  // namespace orvantel::test
