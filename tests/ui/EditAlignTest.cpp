// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "ui/EditAlign.h"

namespace orvantel {
namespace {

// The leftmost column of the field's picture that holds ink of its text.
int InkLeft(QLineEdit& field) {
  const QImage picture = field.grab().toImage();
  // Goes column by column from the left, so the first dark pixel found is also the leftmost.
  // Lightness runs from 0 to 255, and below 128 counts as ink, which takes dark text on a light
  // background.
  for (int x = 0; x < picture.width(); ++x) {
    for (int y = 0; y < picture.height(); ++y) {
      if (picture.pixelColor(x, y).lightness() < 128) return x;
    }
  }
  // No ink at all; the caller checks for a value of at least 0 before it relies on the position.
  return -1;
}

TEST(EditAlign, StartsLeftAligned) {
  TEditAlign field;
  EXPECT_EQ(field.Alignment(), TEditAlign::taLeftJustify);
  EXPECT_TRUE(field.alignment() & Qt::AlignLeft);
}

TEST(EditAlign, EachAlignmentAlignsTheText) {
  struct Case {
    TEditAlign::TAlignment alignment;
    Qt::Alignment horizontal;
  };
  // Left comes last because a new field already has it: here it has to be set back from center.
  const Case cases[] = {
      {TEditAlign::taRightJustify, Qt::AlignRight},
      {TEditAlign::taCenter, Qt::AlignHCenter},
      {TEditAlign::taLeftJustify, Qt::AlignLeft},
  };
  TEditAlign field;
  for (const Case& c : cases) {
    // Set as the form sets it: through the property, by name.
    ASSERT_TRUE(field.setProperty("Alignment", QVariant::fromValue(c.alignment)));
    EXPECT_EQ(field.Alignment(), c.alignment);
    // The mask drops the vertical flags, which are part of the same value.
    EXPECT_EQ(field.alignment() & Qt::AlignHorizontal_Mask, c.horizontal) << c.alignment;
  }
}

TEST(EditAlign, RightJustifyMovesShownTextAtOnceAndAnEqualValueDoesNothing) {
  TEditAlign field;
  field.setFrame(false);  // only the text draws ink
  field.resize(120, 26);
  field.setText("12");
  field.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
  // Attached before the first change, so the count of 1 at the end covers both calls and shows
  // that the repeated value emitted nothing.
  QSignalSpy changes(&field, &TEditAlign::AlignmentChanged);
  const int inkLeft = InkLeft(field);

  field.SetAlignment(TEditAlign::taRightJustify);
  EXPECT_GE(inkLeft, 0);
  EXPECT_LT(inkLeft, field.width() / 2);
  EXPECT_GT(InkLeft(field), field.width() / 2);
  EXPECT_EQ(field.text(), "12");

  field.SetAlignment(TEditAlign::taRightJustify);
  EXPECT_EQ(changes.count(), 1);
}

}  // namespace
}  // namespace orvantel
