// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

#include "tests/ui/WindowFixture.h"

namespace orvantel::test {
namespace {

using MainWindow = WindowTest;

TEST_F(MainWindow, HoldsTheControlsInCreationOrderWithTheirGeometryTextAndLimits) {
  struct Row {
    const char* name;
    const char* className;
    QRect geometry;
    const char* text;
    int maxLength;  // 0: not an entry field
  };
  const Row rows[] = {
      {"Label1", "QLabel", {3, 8, 23, 83}, "(", 0},
      {"Label2", "QLabel", {76, 38, 14, 24}, "X", 0},
      {"Label3", "QLabel", {188, 38, 12, 24}, "Y", 0},
      {"Label4", "QLabel", {116, 38, 11, 24}, "+", 0},
      {"Label5", "QLabel", {227, 8, 23, 83}, ")", 0},
      {"Label6", "QLabel", {8, 96, 58, 13}, "Resultado", 0},
      {"edxa", "QLineEdit", {88, 16, 25, 23}, "1", 2},
      {"edxb", "QLineEdit", {200, 16, 25, 23}, "1", 2},
      {"edxp", "QLineEdit", {256, 8, 33, 23}, "1", 2},
      {"edres", "QLineEdit", {8, 112, 337, 31}, "", 32767},
      {"eda", "orvantel::TEditAlign", {32, 39, 41, 26}, "1", 4},
      {"edb", "orvantel::TEditAlign", {144, 39, 41, 26}, "1", 4},
      {"btncalc", "QPushButton", {272, 72, 75, 25}, "Calcular", 0},
  };
  // Later controls lie on top: the exponent fields over the letters' edges.
  QStringList created;
  for (QObject* child : form_.children()) {
    if (child->isWidgetType()) created << child->objectName();
  }
  QStringList expected;
  for (const Row& row : rows) expected << row.name;
  EXPECT_EQ(created, expected);

  for (const Row& row : rows) {
    QWidget* control = Control(row.name);
    ASSERT_NE(control, nullptr);
    EXPECT_STREQ(control->metaObject()->className(), row.className) << row.name;
    if (qobject_cast<QLabel*>(control)) {
      // Labels keep their place and fit their caption.
      EXPECT_EQ(control->pos(), row.geometry.topLeft()) << row.name;
      EXPECT_EQ(control->size(), control->sizeHint()) << row.name;
    } else {
      EXPECT_EQ(control->geometry(), row.geometry) << row.name;
    }
    EXPECT_EQ(control->property("text").toString(), row.text) << row.name;
    if (row.maxLength != 0) {
      EXPECT_EQ(qobject_cast<QLineEdit*>(control)->maxLength(), row.maxLength) << row.name;
    }
  }
}

TEST_F(MainWindow, EntryFieldsBlendIntoTheWindowAndOnlyTheResultLooksLikeAField) {
  const QImage window = form_.grab().toImage();
  const QColor windowColour = window.pixelColor(349, 3);  // bare window, top right
  for (const char* name : {"eda", "edxa", "edb", "edxb", "edxp"}) {
    QLineEdit* field = Field(name);
    EXPECT_FALSE(field->hasFrame()) << name;
    EXPECT_FALSE(field->isReadOnly()) << name;
    EXPECT_EQ(window.pixelColor(field->geometry().bottomRight() - QPoint(1, 1)), windowColour)
        << name;
  }
  QLineEdit* result = Field("edres");
  EXPECT_TRUE(result->hasFrame());
  EXPECT_TRUE(result->isReadOnly());
  EXPECT_EQ(result->focusPolicy(), Qt::StrongFocus);
  EXPECT_NE(window.pixelColor(result->geometry().center()), windowColour);
}

TEST_F(MainWindow, FontsFollowTheirFamilyChainAndFitTheirControls) {
  // Each chain: the designed family, then the free families Debian ships.
  const QStringList form{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"};
  const QStringList bracket{"Century", "Liberation Serif", "DejaVu Serif"};
  const QStringList bold{"Arial Black", "DejaVu Sans", "Liberation Sans"};
  struct Row {
    const char* name;
    const QStringList& chain;
    int pixelSize;  // as designed, but a and b's: where Liberation Sans's digits fit
    bool isBold;
    const char* widest;  // the widest text the control must show whole
  };
  const Row rows[] = {
      {"Label1", bracket, 69, false, "("},     {"Label5", bracket, 69, false, ")"},
      {"Label2", form, 21, false, "X"},        {"Label3", form, 21, false, "Y"},
      {"Label4", form, 21, false, "+"},        {"Label6", form, 11, true, "Resultado"},
      {"eda", form, 16, false, "9999"},        {"edb", form, 16, false, "9999"},
      {"edxa", bold, 11, true, "99"},          {"edxb", bold, 11, true, "99"},
      {"edxp", bold, 16, true, "99"},          {"edres", bold, 16, true, "4X² + 12X.Y + 9Y²"},
      {"btncalc", form, 11, true, "Calcular"},
  };
  for (const Row& row : rows) {
    QWidget* control = Control(row.name);
    ASSERT_NE(control, nullptr);
    const QFont font = control->font();
    // The chain's families this machine has, in the chain's order, so that
    // characters one lacks come from the next; none of them is dropped.
    QStringList installed;
    for (const QString& family : row.chain) {
      if (QFontDatabase::hasFamily(family)) installed.append(family);
    }
    ASSERT_GT(installed.size(), 1) << row.name << ": no free fallback installed";
    EXPECT_EQ(font.families(), installed) << row.name;
    EXPECT_EQ(QFontInfo(font).family(), installed.first())
        << row.name << " is drawn in " << QFontInfo(font).family().toStdString();
    EXPECT_EQ(font.pixelSize(), row.pixelSize) << row.name;
    EXPECT_EQ(font.bold(), row.isBold) << row.name;

    const QFontMetrics metrics(font);
    EXPECT_LE(metrics.height(), control->height()) << row.name;
    EXPECT_LE(metrics.horizontalAdvance(QString::fromUtf8(row.widest)), control->width())
        << row.name;
  }
}

// The form lends its font to the application while its controls are made; the
// error box and the context menus must get the desktop's font back.
TEST(MainWindowMaking, GivesTheApplicationItsFontBack) {
  const QFont desktop = QApplication::font();
  const TForm1 form;
  EXPECT_EQ(QApplication::font(), desktop);
  EXPECT_NE(QApplication::font(), form.font());
}

TEST_F(MainWindow, StartsAsAFixedSmallWindowWithTheFocusInTheFirstCoefficient) {
  EXPECT_EQ(form_.windowTitle(), "Orvantel");
  EXPECT_EQ(form_.size(), QSize(352, 150));
  EXPECT_EQ(form_.minimumSize(), form_.maximumSize());
  const Qt::WindowFlags flags = form_.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(QApplication::focusWidget(), Field("eda"));
}

TEST_F(MainWindow, TabOrderFollowsTheFormulaThenTheButtonThenTheResult) {
  QStringList order;
  QWidget* widget = Field("eda");
  do {
    if (widget->focusPolicy() & Qt::TabFocus) order << widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != Field("eda"));
  EXPECT_EQ(order, QStringList({"eda", "edxa", "edb", "edxb", "edxp", "btncalc", "edres"}));
}

}  // namespace
}  // namespace orvantel::test
