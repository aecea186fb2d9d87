// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <limits>

#include "engine/CoefficientText.h"
#include "engine/DecimalValue.h"
#include "engine/Errors.h"
#include "engine/Expansion.h"
#include "engine/Extended.h"

namespace orvantel {
namespace {

// Rounding to 15 digits comes before the choice of notation: 999999999999999.5 is below 1E15, but
// it rounds up to it and is written with an exponent.
TEST(FormatCoefficient, DigitsThresholdsAndRounding) {
  struct Case {
    double v;
    const char* expected;
  };
  const Case cases[] = {
      {0, "0"},
      {1, "1"},
      {100, "100"},
      {1.25, "1,25"},
      {0.1, "0,1"},                    // the double just above 0.1
      {1.0 / 3, "0,333333333333333"},  // cut to 15 digits
      {2.0 / 3, "0,666666666666667"},  // 16th digit rounds up
      {0.0001, "0,0001"},              // smallest positional value
      {0.00012345, "0,00012345"},
      {0.00001, "1E-5"},
      {2.5e-7, "2,5E-7"},
      {999999999999999.0, "999999999999999"},  // largest positional value
      {1e15, "1E15"},
      {1.5e15, "1,5E15"},
      {1234567890123454.0, "1,23456789012345E15"},
      {1234567890123455.0, "1,23456789012346E15"},  // 16th digit 5 rounds up
      {9999999999999996.0, "1E16"},                 // carry out of the first digit
      {999999999999999.5, "1E15"},
      {1e300, "1E300"},
      {std::numeric_limits<double>::max(), "1,79769313486232E308"},
      {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
      {-1.5, "-1,5"},
  };
  for (const Case& c : cases) {
    // Widening a double to extended is exact, so the digits are those of the double itself.
    EXPECT_EQ(FormatCoefficient(FromDouble(c.v), ","), c.expected) << c.expected;
  }
}

TEST(FormatCoefficient, ExtendedValuesBeyondDouble) {
  // The digits are a whole number and the second argument is its power of ten, so "15" with -4001
  // is 15 · 10^-4001 = 1,5E-4000.
  EXPECT_EQ(FormatCoefficient(*detail::DecimalToExtended("1", 4000), ","), "1E4000");
  EXPECT_EQ(FormatCoefficient(*detail::DecimalToExtended("15", -4001), ","), "1,5E-4000");
  // 1 + 2^-63: the digits of the value, not of a double near it.
  EXPECT_EQ(FormatCoefficient({(uint64_t{1} << 63) + 1, -63}, ","), "1");
  // All 64 bits set at the highest exponent: the largest finite extended value.
  EXPECT_EQ(FormatCoefficient({0xFFFFFFFFFFFFFFFF, 16383 - 63}, ","), "1,18973149535723E4932");
}

TEST(FormatCoefficient, OutsideThe80BitRange) {
  // 2^63 · 2^(-16445 - 63) is 2^-16445, the smallest value the 80-bit format can hold.
  EXPECT_EQ(FormatCoefficient({uint64_t{1} << 63, -16445 - 63}, ","), "3,64519953188247E-4951");
  // Half of that smallest value is a tie and goes to zero, which is written without the minus.
  EXPECT_EQ(FormatCoefficient({uint64_t{1} << 63, -16446 - 63, true}, ","), "0");
  // 2^16384 is the first power of two above the range.
  EXPECT_THROW(FormatCoefficient({uint64_t{1} << 63, 16384 - 63}, ","), EOverflow);
  // An exponent this far out must end in the same error, without the arithmetic on it overflowing
  // first.
  EXPECT_THROW(FormatCoefficient({uint64_t{1} << 63, 1 << 30}, ","), EOverflow);
}

// The separator may be longer than one byte, as U+066B is in UTF-8. It appears only when digits
// follow it, so 1E20 has none.
TEST(FormatCoefficient, WritesTheGivenSeparator) {
  EXPECT_EQ(FormatCoefficient(FromDouble(1.25), "."), "1.25");
  EXPECT_EQ(FormatCoefficient(FromDouble(1.5e15), "."), "1.5E15");
  EXPECT_EQ(FormatCoefficient(FromDouble(0.0001), "\u066B"), "0\u066B0001");
  EXPECT_EQ(FormatCoefficient(FromDouble(1e20), "."), "1E20");
}

}  // namespace
}  // namespace orvantel
