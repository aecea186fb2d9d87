// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "command/FittedFontSize.h"

#include <gtest/gtest.h>

#include "command/FieldRules.h"

namespace orvantel {
namespace {

// A face whose glyph advances are rounded up to whole pixels, as hinting does,
// so that widths do not grow in proportion to the size. "W", which no field
// accepts, is wider than anything; the minus is wider than the digits when
// `wideMinus`. The advances are in hundredths of the size and rounded up in
// integers: 0.55 × 20 in double is 11 only where each step rounds to double,
// and more than 11 in x87's wider registers.
TextWidthAt HintedFace(bool wideMinus) {
  return [wideMinus](int size, std::string_view text) {
    int width = 0;
    for (const char c : text) {
      const int advance = c == 'W' ? 200 : c == '-' && wideMinus ? 75 : 55;
      width += (advance * size + 99) / 100;
    }
    return static_cast<double>(width);
  };
}

// The size chosen for a room is the largest that fits: its widest text fits
// and one pixel more would not, whatever rounding the face does.
TEST(FittedFontSize, TakesTheLargestSizeAtWhichTheWidestTypedTextFits) {
  struct Row {
    FieldKind kind;
    bool wideMinus;
    const char* widest;
  };
  const Row rows[] = {
      {FieldKind::Coefficient, false, "0000"},
      {FieldKind::Coefficient, true, "----"},
      {FieldKind::Exponent, true, "00"},  // the minus is not typed there
  };
  for (const Row& row : rows) {
    const TextWidthAt face = HintedFace(row.wideMinus);
    for (const double room : {7.0, 20.0, 33.0, 37.0, 39.0, 41.5}) {
      SCOPED_TRACE(testing::Message() << row.widest << " in " << room);
      const int size = FittedPixelSize(row.kind, 21, room, face);
      ASSERT_GE(size, 1);
      ASSERT_LE(size, 21);
      if (size < 21) {
        EXPECT_GT(face(size + 1, row.widest), room);
      }
      if (size > 1) {
        EXPECT_LE(face(size, row.widest), room);
      }
    }
  }
}

TEST(FittedFontSize, KeepsTheDesignedSizeWhereItFitsAndNeverGoesBelowOne) {
  const TextWidthAt face = HintedFace(false);
  EXPECT_EQ(FittedPixelSize(FieldKind::Coefficient, 21, 48, face), 21);  // 4 × 12 px
  EXPECT_EQ(FittedPixelSize(FieldKind::Coefficient, 21, 47, face), 20);
  EXPECT_EQ(FittedPixelSize(FieldKind::Exponent, 21, 24, face), 21);
  EXPECT_EQ(FittedPixelSize(FieldKind::Coefficient, 21, 0, face), 1);
}

}  // namespace
}  // namespace orvantel
