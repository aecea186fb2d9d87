// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "tests/engine/StandaloneKernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/Errors.h"
#include "engine/Extended.h"
#include "engine/ExtendedMath.h"

namespace orvantel {
namespace {

// Compares three number kernels with exact values near the limits of their ranges: Factorial and
// SignedPower in double, BinomialCoefficient in signed 64 bits. SignedPower takes the exponent
// first and the base second. Results too large for the type must throw, not come back as infinity
// or a wrapped integer. The longest test builds powers in int64_t and holds both the extended Log
// and Exp route and SignedPower itself against them.
TEST(Factorial, SmallAndNegativeArgumentsAreOne) {
  for (int32_t n : {-3, -1, 0, 1}) EXPECT_EQ(Factorial(n), 1.0) << n;
}

TEST(Factorial, ExactUpTo22AndFiniteUpTo170) {
  EXPECT_EQ(Factorial(5), 120.0);
  // 22! is 2^19 times an odd number below 2^53, so a double holds it exactly; 23! no longer fits.
  EXPECT_EQ(Factorial(22), 1124000727777607680000.0);
  EXPECT_TRUE(std::isfinite(Factorial(99)));
  EXPECT_TRUE(std::isfinite(Factorial(170)));
  EXPECT_THROW(Factorial(171), EOverflow);
}

TEST(BinomialCoefficient, MatchesPascalsTriangleWhereverItFits) {
  // Pascal's rule needs only additions, so it is an independent reference.
  uint64_t row[68] = {1};
  // The pass for n = 66 still builds row 67, which is why the array has 68 places.
  for (int32_t n = 0; n <= 66; ++n) {
    for (int32_t k = 0; k <= n; ++k) {
      ASSERT_EQ(static_cast<uint64_t>(BinomialCoefficient(n, k)), row[k]) << n << " " << k;
    }
    // Runs from high k to low so that row[k - 1] still belongs to the old row: 1 2 1 becomes 1 3 3
    // 1.
    for (int32_t k = n + 1; k > 0; --k) row[k] += row[k - 1];
  }
}

TEST(BinomialCoefficient, EndsOfEveryRowAreOne) {
  for (int32_t n = 0; n <= 99; ++n) {
    EXPECT_EQ(BinomialCoefficient(n, 0), 1) << n;
    EXPECT_EQ(BinomialCoefficient(n, n), 1) << n;
  }
}

TEST(BinomialCoefficient, ExactWhereRoundedFactorialsWouldNotBe) {
  EXPECT_EQ(BinomialCoefficient(24, 1), 24);
  EXPECT_EQ(BinomialCoefficient(24, 12), 2704156);
  // Not a multiple of 1024, the spacing of doubles at this size, so a result that passed through
  // double would differ.
  EXPECT_EQ(BinomialCoefficient(66, 33), 7219428434016265740);
}

TEST(BinomialCoefficient, FailsExactlyWhenBeyondSigned64Bits) {
  EXPECT_EQ(BinomialCoefficient(67, 29), 7886597962249166160);
  EXPECT_EQ(BinomialCoefficient(67, 38), 7886597962249166160);
  // C(67, 30) is C(67, 29) * 38 / 30, about 9.99e18, while int64_t ends near 9.22e18.
  EXPECT_THROW(BinomialCoefficient(67, 30), EInvalidOp);
  EXPECT_THROW(BinomialCoefficient(67, 37), EInvalidOp);
  EXPECT_THROW(BinomialCoefficient(std::numeric_limits<int32_t>::max(), 3), EInvalidOp);
  EXPECT_EQ(BinomialCoefficient(std::numeric_limits<int32_t>::max(), 1), 2147483647);
}

TEST(BinomialCoefficient, ZeroOutsideTheRow) {
  EXPECT_EQ(BinomialCoefficient(5, -1), 0);
  EXPECT_EQ(BinomialCoefficient(5, 6), 0);
  EXPECT_EQ(BinomialCoefficient(-1, 0), 0);
}

TEST(SignedPower, Values) {
  struct Case {
    int32_t n;
    double x;
    double expected;
  };
  // 10^-400 is below the smallest double and gives 0: underflow is no failure, unlike overflow.
  const Case cases[] = {
      {3, -2, -8},      {2, -2, 4},     {0, -5, 1},     {0, 7, 1},     {1, 7, 7},
      {7, 1, 1},        {7, -1, -1},    {8, -1, 1},     {-1, 2, 0.5},  {-2, -2, 0.25},
      {-3, -2, -0.125}, {2, 1.5, 2.25}, {15, 10, 1e15}, {-400, 10, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SignedPower(c.n, c.x), c.expected) << c.x << "^" << c.n;
  }
}

TEST(SignedPower, ZeroBaseFailsWhateverTheExponent) {
  for (double zero : {0.0, -0.0}) {
    // Exponent 0 throws too, where std::pow would return 1.
    for (int32_t n : {0, 1, 5, -1}) EXPECT_THROW(SignedPower(n, zero), EZeroDivide) << n;
  }
}

TEST(SignedPower, LeavingTheDoubleRangeOverflows) {
  // 9999^77 is about 9.92e307; one more factor passes the largest double.
  EXPECT_TRUE(std::isfinite(SignedPower(77, 9999)));
  EXPECT_THROW(SignedPower(78, 9999), EOverflow);
  EXPECT_THROW(SignedPower(78, -9999), EOverflow);
  EXPECT_THROW(SignedPower(std::numeric_limits<int32_t>::max(), 2), EOverflow);
}

TEST(SignedPower, NotANumberIsAnInvalidOperation) {
  EXPECT_THROW(SignedPower(2, std::numeric_limits<double>::quiet_NaN()), EInvalidOp);
  EXPECT_THROW(SignedPower(0, std::numeric_limits<double>::infinity()), EInvalidOp);
}

TEST(SignedPower, IntegerPowersBelow2To53AreExact) {
  // Every base a window can deliver, every exponent whose power stays exact.
  // Whole bases take a multiplication shortcut that is only sound because the
  // extended exponential gives these same values, so check that route too.
  constexpr int64_t kLimit = int64_t{1} << 53;
  // Starts at 2 because powers of 1 never grow and the inner loop would not end.
  for (int64_t base = 2; base <= 9999; ++base) {
    const Extended log = detail::Log(static_cast<double>(base));
    int64_t exact = 1;
    // Testing before multiplying keeps exact at or below 2^53: for base 3, 3^32 is within 2^53 /
    // 3, so 3^33 is still checked and the loop stops there.
    for (int32_t n = 1; exact <= kLimit / base; ++n) {
      exact *= base;
      const auto expected = static_cast<double>(exact);
      const Extended y = Multiply(FromInteger(n), log);
      ASSERT_EQ(RoundToDouble(detail::Exp(y)), expected) << base << "^" << n;
      ASSERT_EQ(SignedPower(n, static_cast<double>(base)), expected) << base << "^" << n;
      ASSERT_EQ(SignedPower(n, static_cast<double>(-base)), n % 2 ? -expected : expected)
          << -base << "^" << n;
    }
  }
}

TEST(SignedPower, NonWholeAndLargePowersGoThroughTheExponential) {
  EXPECT_EQ(SignedPower(2, 0.5), 0.25);
  EXPECT_DOUBLE_EQ(SignedPower(3, 1.1), 1.331);
  // 3^34 is above 2^53: the double nearest the extended exponential.
  EXPECT_DOUBLE_EQ(SignedPower(34, 3), 16677181699666569.0);
  EXPECT_DOUBLE_EQ(SignedPower(-1, 1e300), 1e-300);
}

}  // namespace
}  // namespace orvantel
