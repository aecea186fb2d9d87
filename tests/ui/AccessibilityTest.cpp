// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include <QAccessible>

#include "tests/ui/WindowFixture.h"

namespace orvantel::test {
namespace {

using Accessibility = WindowTest;

// Reads the window through QAccessible, the interface that screen readers use, instead of through
// the widgets' own properties. The first test looks up seven controls by object name and compares
// name and role, while a description only has to exist. The second takes the opposite view: it
// walks the window's children and checks that nothing is announced beyond what is expected.
TEST_F(Accessibility, FieldsButtonAndResultHavePortugueseNamesAndDescriptions) {
  struct Row {
    const char* control;
    const char* name;
    QAccessible::Role role;
  };
  const Row rows[] = {
      {"eda", "Coeficiente a", QAccessible::EditableText},
      {"edxa", "Expoente de X", QAccessible::EditableText},
      {"edb", "Coeficiente b", QAccessible::EditableText},
      {"edxb", "Expoente de Y", QAccessible::EditableText},
      {"edxp", "Potência p", QAccessible::EditableText},
      {"btncalc", "Calcular", QAccessible::Button},
      {"edres", "Resultado", QAccessible::EditableText},
  };
  for (const Row& row : rows) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(Control(row.control));
    ASSERT_NE(control, nullptr) << row.control;
    EXPECT_EQ(control->text(QAccessible::Name), QString::fromUtf8(row.name));
    EXPECT_EQ(control->role(), row.role) << row.control;
    EXPECT_FALSE(control->text(QAccessible::Description).isEmpty()) << row.control;
  }
  // Needs no null check, since the loop above already asserted an interface for edres. The role
  // says editable text, so the read-only state is what tells a user that typing has no effect.
  QAccessibleInterface* result = QAccessible::queryAccessibleInterface(Field("edres"));
  EXPECT_TRUE(result->state().readOnly);
  EXPECT_TRUE(result->state().focusable);
}

TEST_F(Accessibility, FormulaSymbolsAreHiddenAndEverythingElseIsNamed) {
  for (const char* symbol : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(Control(symbol));
    ASSERT_NE(label, nullptr) << symbol;
    EXPECT_TRUE(label->state().invisible) << symbol;
    EXPECT_TRUE(label->text(QAccessible::Name).isEmpty()) << symbol;
  }
  // What a screen reader walks: the window, then each child it would announce.
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form_);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->text(QAccessible::Name), "Orvantel");
  EXPECT_TRUE(window->text(QAccessible::Description).contains("(a·X^xa + b·Y^xb)^p"));
  int announced = 0;
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    // Skips the formula symbols, which stay children of the window and are only marked invisible.
    if (child->state().invisible) continue;
    ++announced;
    const QString name = child->text(QAccessible::Name);
    // More than one character, so a bare symbol such as "X" or "+" fails as a name.
    EXPECT_GT(name.size(), 1) << "child " << i << " announces '" << name.toStdString() << "'";
  }
  // The loop alone would also pass with no children at all; the count catches a control that went
  // missing.
  EXPECT_EQ(announced, 8);  // seven controls and the "Resultado" caption
}

}  // namespace
}  // namespace orvantel::test
