// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "engine/EighteenDigits.h"

#include <gtest/gtest.h>

#include <limits>

namespace orvantel::detail {
namespace {

TEST(EighteenDigits, ExactScalingOfDoubles) {
  // Reference digits from exact rational arithmetic: v·10^k rounded to a 64-bit
  // significand, then to an integer, both ties to even.
  struct Case {
    double v;
    uint64_t digits;
    int exponent;
  };
  // The exponent counts from a point before the first digit: 2^70 = 1180591620717411303424 has 22
  // digits, so the first eighteen are kept, the remaining 3424 rounds down and the exponent is 22.
  const Case cases[] = {
      {0x1.999999999999ap-4, 100000000000000006, 0},
      {0x1.5555555555555p-2, 333333333333333315, 0},
      {0x1.e240c9fbe76c9p+16, 123456789000000004, 6},
      {0x1.0p+70, 118059162071741130, 22},
      {0x1.2f0813445b3a3p+200, 190215983066499923, 61},
      {0x1.be4abd6d02c01p-100, 137524325767341418, -29},
      {0x1.fffffffffffffp+1023, 179769313486231571, 309},
      {0x1.0p-1022, 222507385850720138, -307},
      {0x0.0000000000001p-1022, 494065645841246544, -323},
  };
  for (const Case& c : cases) {
    const EighteenDigitDecimal d = EighteenDigits(FromDouble(c.v));
    EXPECT_EQ(d.digits, c.digits) << c.v;
    EXPECT_EQ(d.exponent, c.exponent) << c.v;
  }
}

TEST(EighteenDigits, HalvesRoundToEven) {
  // Normalised(m, e) stands for m·2^e, so this is exactly 100000000000000000.5. One tie goes down
  // to an even digit and the next goes up to one, which rules out both truncation and rounding
  // half up.
  EXPECT_EQ(EighteenDigits(Normalised(200000000000000001, -1)).digits, 100000000000000000u);
  EXPECT_EQ(EighteenDigits(Normalised(200000000000000003, -1)).digits, 100000000000000002u);
  EXPECT_EQ(EighteenDigits(FromDouble(0.25)).digits, 250000000000000000u);
}

TEST(EighteenDigits, WholeNumbersKeepTheirDigits) {
  EXPECT_EQ(EighteenDigits(FromInteger(1)).digits, 100000000000000000u);
  EXPECT_EQ(EighteenDigits(FromInteger(1)).exponent, 1);
  EXPECT_EQ(EighteenDigits(FromInteger(999999999999999999)).digits, 999999999999999999u);
  EXPECT_EQ(EighteenDigits(FromInteger(999999999999999999)).exponent, 18);
  // 10^18 has nineteen digits, so its last zero is dropped and only the exponent tells it from
  // 10^17.
  EXPECT_EQ(EighteenDigits(FromInteger(1000000000000000000)).digits, 100000000000000000u);
  EXPECT_EQ(EighteenDigits(FromInteger(1000000000000000000)).exponent, 19);
}

TEST(EighteenDigits, WholeExtendedRange) {
  // The largest 80-bit value and its smallest subnormal, 2^-16445.
  EXPECT_EQ(EighteenDigits({0xFFFFFFFFFFFFFFFF, 16383 - 63}).exponent, 4933);
  // The significand has just its top bit set, so the exponent gives back 63: 2^63·2^(-16445 - 63)
  // = 2^-16445, about 0.36·10^-4950.
  EXPECT_EQ(EighteenDigits({uint64_t{1} << 63, -16445 - 63}).exponent, -4950);
}

}  // namespace
}  // namespace orvantel::detail
