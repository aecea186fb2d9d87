/*
 * Checks that EighteenDigits turns a long double into an integer of eighteen digits and a decimal
 * exponent, the value being 0.d1d2… × 10^exponent. Doubles with known exact digits test the
 * scaling, and the other cases cover ties, whole numbers and both ends of the range. The expected
 * limits need the 80-bit format with its 64-bit significand.
 */
#include "engine/DecimalDigits.h"

#include <gtest/gtest.h>

#include <limits>

namespace orvantel::detail {
namespace {

TEST(EighteenDigits, ExactScalingOfDoubles) {
  // Reference digits from exact rational arithmetic: v·10^k rounded to a 64-bit
  // significand, then to an integer, both ties to even.
  struct Case {
    long double v;
    uint64_t digits;
    int exponent;
  };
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
    const DecimalDigits d = EighteenDigits(c.v);
    EXPECT_EQ(d.digits, c.digits) << static_cast<double>(c.v);
    EXPECT_EQ(d.exponent, c.exponent) << static_cast<double>(c.v);
  }
}

TEST(EighteenDigits, HalvesRoundToEven) {
  // Both values lie below 2^57, so a 64-bit significand holds the half exactly and the tie is a
  // real one.
  EXPECT_EQ(EighteenDigits(100000000000000000.5L).digits, 100000000000000000u);
  EXPECT_EQ(EighteenDigits(100000000000000001.5L).digits, 100000000000000002u);
  EXPECT_EQ(EighteenDigits(0.25L).digits, 250000000000000000u);
}

TEST(EighteenDigits, WholeNumbersKeepTheirDigits) {
  EXPECT_EQ(EighteenDigits(1).digits, 100000000000000000u);
  EXPECT_EQ(EighteenDigits(1).exponent, 1);
  EXPECT_EQ(EighteenDigits(999999999999999999.0L).digits, 999999999999999999u);
  EXPECT_EQ(EighteenDigits(999999999999999999.0L).exponent, 18);
  // 10^18 has nineteen digits: the last zero is dropped and the exponent becomes 19.
  EXPECT_EQ(EighteenDigits(1e18L).digits, 100000000000000000u);
  EXPECT_EQ(EighteenDigits(1e18L).exponent, 19);
}

TEST(EighteenDigits, WholeExtendedRange) {
  const long double largest = std::numeric_limits<long double>::max();
  // The maximum is about 1.19·10^4932, which is 0.119·10^4933 in this form.
  EXPECT_EQ(EighteenDigits(largest).exponent, 4933);
  EXPECT_EQ(EighteenDigits(std::numeric_limits<long double>::denorm_min()).exponent, -4950);
}

}  // namespace
}  // namespace orvantel::detail
