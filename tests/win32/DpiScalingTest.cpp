// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "win32/DpiScaling.h"

#include <gtest/gtest.h>

namespace orvantel::win32 {
namespace {

TEST(DpiScaling, ScalesPlacesToTheDpiRoundingToTheNearestPixel) {
  struct Row {
    unsigned dpi;
    FormRect expected;
  };
  // eda's place at 96 dpi.
  const FormRect place{32, 39, 41, 26};
  const Row rows[] = {
      {96, {32, 39, 41, 26}},
      {120, {40, 49, 51, 33}},  // 48.75 → 49, 51.25 → 51, 32.5 → 33
      {144, {48, 59, 62, 39}},  // 58.5 → 59, 61.5 → 62
      {192, {64, 78, 82, 52}},
  };
  for (const Row& row : rows) EXPECT_EQ(ScaledPlace(place, row.dpi), row.expected) << row.dpi;
  EXPECT_EQ(ScaledLength(-3, 144), -5);  // halves away from zero, as MulDiv
}

}  // namespace
}  // namespace orvantel::win32
