// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

#include "form/FormDescription.h"
#include "tests/ui/WindowFixture.h"

namespace orvantel::test {
namespace {

using MainWindow = WindowTest;

// The widget count and the lookup by name work as a pair: a control that is missing fails the
// lookup, and one that the description doesn't list makes the count differ.
TEST_F(MainWindow, HoldsEachControlOfTheFormAtItsPlaceWithItsTextAndLimit) {
  // Indexed by the enum's numeric value, so the order here must follow the enumerators. QLineEdit
  // stands twice because two kinds share that class.
  const char* const classes[] = {"QLabel", "orvantel::TEditAlign", "QLineEdit", "QPushButton",
                                 "QLineEdit"};  // by ControlKind
  int controls = 0;
  // children() also returns objects that are not widgets, which have no entry in the description
  // and must not be counted.
  for (QObject* child : form_.children()) controls += child->isWidgetType() ? 1 : 0;
  EXPECT_EQ(controls, static_cast<int>(FormControls().size()));

  for (const FormControl& description : FormControls()) {
    const char* name = description.name;
    QWidget* control = Control(name);
    ASSERT_NE(control, nullptr) << name;
    // className() names the exact class with its namespace, so a TEditAlign where a plain
    // QLineEdit belongs fails, which a qobject_cast to QLineEdit would let through.
    EXPECT_STREQ(control->metaObject()->className(), classes[static_cast<int>(description.kind)])
        << name;
    const FormRect& place = description.place;
    if (qobject_cast<QLabel*>(control)) {
      // Labels keep their place and fit their caption.
      EXPECT_EQ(control->pos(), QPoint(place.left, place.top)) << name;
      EXPECT_EQ(control->size(), control->sizeHint()) << name;
    } else {
      EXPECT_EQ(control->geometry(), QRect(place.left, place.top, place.width, place.height))
          << name;
    }
    // Reading the text as a property serves labels, line edits and the button alike, without a
    // cast for each class.
    EXPECT_EQ(control->property("text").toString(), QString::fromUtf8(description.text)) << name;
    if (const std::optional<FieldKind> kind = EntryFieldKind(description.kind)) {
      EXPECT_EQ(qobject_cast<QLineEdit*>(control)->maxLength(),
                static_cast<int>(FieldMaxLength(*kind)))
          << name;
    }
  }
}

// Qt paints siblings in the order of children(), later ones on top, so a label that comes after a
// field would cover it.
TEST_F(MainWindow, MakesTheLabelsFirstSoThatTheFieldsLieOverTheLettersEdges) {
  bool fieldSeen = false;
  for (QObject* child : form_.children()) {
    if (!child->isWidgetType()) continue;
    const bool label = qobject_cast<QLabel*>(child) != nullptr;
    EXPECT_FALSE(label && fieldSeen) << child->objectName().toStdString() << " over a field";
    // Updated after the check, so the sequence label, field, label fails at the third child. The
    // button counts as a field here, being no label.
    fieldSeen = fieldSeen || !label;
  }
}

TEST_F(MainWindow, EntryFieldsBlendIntoTheWindowAndOnlyTheResultLooksLikeAField) {
  // The picture is in device pixels while geometry() is in logical ones; the coordinates used
  // below match only at a scale factor of 1.
  const QImage window = form_.grab().toImage();
  const QColor windowColour = window.pixelColor(349, 3);  // bare window, top right
  for (const char* name : {"eda", "edxa", "edb", "edxb", "edxp"}) {
    QLineEdit* field = Field(name);
    EXPECT_FALSE(field->hasFrame()) << name;
    EXPECT_FALSE(field->isReadOnly()) << name;
    // bottomRight() is the last pixel inside the rectangle: a field at (10, 20) of 30×16 gives
    // (39, 35), and the pixel read is (38, 34).
    EXPECT_EQ(window.pixelColor(field->geometry().bottomRight() - QPoint(1, 1)), windowColour)
        << name;
  }
  QLineEdit* result = Field("edres");
  EXPECT_TRUE(result->hasFrame());
  EXPECT_TRUE(result->isReadOnly());
  // Strong focus takes both Tab and a click, so the read-only result can still be reached,
  // selected and copied.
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
    // A reference to one of the lists above, which must therefore outlive the rows.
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
    // With "MS Sans Serif" absent and both free families present, the form's chain shrinks to
    // Liberation Sans, DejaVu Sans.
    for (const QString& family : row.chain) {
      if (QFontDatabase::hasFamily(family)) installed.append(family);
    }
    ASSERT_GT(installed.size(), 1) << row.name << ": no free fallback installed";
    EXPECT_EQ(font.families(), installed) << row.name;
    // families() only tells what was asked for; QFontInfo tells which family the font system
    // really matched.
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
  // Read before any form exists, which is why this test does without the fixture: its form would
  // be made before the body runs.
  const QFont desktop = QApplication::font();
  const TForm1 form;
  EXPECT_EQ(QApplication::font(), desktop);
  // Without this difference the check above would pass even if nothing had been given back.
  EXPECT_NE(QApplication::font(), form.font());
}

TEST_F(MainWindow, StartsAsAFixedSmallWindowWithTheFocusInTheFirstCoefficient) {
  EXPECT_EQ(form_.windowTitle().toStdString(), FormCaption());
  EXPECT_EQ(form_.size(), QSize(FormClientArea().width, FormClientArea().height));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(form_.minimumSize(), form_.maximumSize());
  const Qt::WindowFlags flags = form_.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  // focusWidget() is null while no window of the application is active, so this also needs the
  // form to be shown and activated.
  EXPECT_EQ(QApplication::focusWidget(), Field("eda"));
}

TEST_F(MainWindow, TabOrderFollowsTheFormulaThenTheButtonThenTheResult) {
  QStringList order;
  QWidget* widget = Field("eda");
  // The focus chain is a ring through the window's widgets, including those Tab skips, so the walk
  // starts at the first field and ends on coming back to it.
  do {
    // TabFocus is one bit of the policy: StrongFocus contains it and passes, while ClickFocus and
    // NoFocus do not.
    if (widget->focusPolicy() & Qt::TabFocus) order << widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != Field("eda"));
  EXPECT_EQ(order, QStringList({"eda", "edxa", "edb", "edxb", "edxp", "btncalc", "edres"}));
}

}  // namespace
}  // namespace orvantel::test
