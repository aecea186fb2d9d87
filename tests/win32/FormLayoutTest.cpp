// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "win32/FormLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/win32/QtForm.h"

namespace orvantel::win32 {
namespace {

using test::QtForm;
using test::QtFormWidget;

// Compares the table that FormControls() gives with the Qt form's XML, so that a change to one
// without the other fails here. Form() parses the XML on its first call and keeps the result for
// later calls, and Find() looks a control up by name, giving null when there is none. Two tests
// check the table against the XML, for places, lengths, kinds and tab order. The last checks the
// scaling to the dpi against fixed numbers.
const QtForm& Form() {
  static const QtForm form = test::ReadQtForm(ORVANTEL_QT_FORM);
  return form;
}

const ControlLayout* Find(std::string_view name) {
  const auto controls = FormControls();
  const auto found = std::find_if(controls.begin(), controls.end(),
                                  [&](const ControlLayout& c) { return name == c.name; });
  return found == controls.end() ? nullptr : &*found;
}

TEST(FormLayout, HoldsEveryWidgetOfTheQtFormAtItsPlaceAndLength) {
  // With the counts equal, finding every widget by name also shows that the table holds no control
  // the form lacks, as long as names are unique.
  ASSERT_EQ(FormControls().size(), Form().widgets.size());
  for (const QtFormWidget& widget : Form().widgets) {
    const ControlLayout* control = Find(widget.name);
    ASSERT_NE(control, nullptr) << widget.name;
    EXPECT_EQ(control->place, (ClientRect{widget.x, widget.y, widget.width, widget.height}))
        << widget.name;
    // A widget without a maxLength in the XML must have 0 in the table.
    EXPECT_EQ(control->maxLength, widget.maxLength.value_or(0)) << widget.name;
    // Every class but these two counts as a field, so a widget of a new class would be expected to
    // be one.
    const ControlKind kind = widget.className == "QLabel"        ? ControlKind::Label
                             : widget.className == "QPushButton" ? ControlKind::Button
                                                                 : ControlKind::Field;
    EXPECT_EQ(control->kind, kind) << widget.name;
  }
  EXPECT_EQ(FormClientArea(96), (ClientRect{0, 0, Form().form.width, Form().form.height}));
  EXPECT_EQ(FormCaption(), "Orvantel");
}

TEST(FormLayout, ListsTheTabStopsLastInTheQtFormsTabOrder) {
  std::vector<std::string> tabStops;
  bool seenTabStop = false;
  for (const ControlLayout& control : FormControls()) {
    if (control.tabOrder < 0) {
      EXPECT_FALSE(seenTabStop) << control.name << " comes after a tab stop";
      continue;
    }
    seenTabStop = true;
    // The size before this stop is added is its expected number, so the orders must run 0, 1, 2
    // and so on, without gaps, in the order of the table.
    EXPECT_EQ(control.tabOrder, static_cast<int>(tabStops.size())) << control.name;
    tabStops.emplace_back(control.name);
  }
  EXPECT_EQ(tabStops, Form().tabStops);
}

TEST(FormLayout, ScalesPlacesToTheDpiRoundingToTheNearestPixel) {
  struct Row {
    unsigned dpi;
    ClientRect expected;
  };
  // eda: 32, 39, 41 × 26 at 96 dpi.
  const Row rows[] = {
      {96, {32, 39, 41, 26}},
      {120, {40, 49, 51, 33}},  // 48.75 → 49, 51.25 → 51, 32.5 → 33
      {144, {48, 59, 62, 39}},  // 58.5 → 59, 61.5 → 62
      {192, {64, 78, 82, 52}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ScaledPlace(Find("eda")->place, row.dpi), row.expected) << row.dpi;
  }
  // 192 dpi is twice 96, so a client area of 352 × 150 doubles.
  EXPECT_EQ(FormClientArea(192), (ClientRect{0, 0, 704, 300}));
  // -3 × 144 / 96 is -4.5.
  EXPECT_EQ(ScaledLength(-3, 144), -5);  // halves away from zero, as MulDiv
}

}  // namespace
}  // namespace orvantel::win32
