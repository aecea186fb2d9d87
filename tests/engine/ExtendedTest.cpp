// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "engine/Extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "engine/Errors.h"
#include "engine/ExtendedMath.h"
#include "engine/WideProduct.h"

namespace orvantel::detail {
namespace {

constexpr uint64_t kTop = uint64_t{1} << 63;

// The 32-bit-limb product against the compiler's 128-bit type where there is
// one, and against products known by hand everywhere.
TEST(MultiplyWide, LimbsAgreeWithKnownProductsAndTheNativeType) {
  constexpr uint64_t kMax = ~uint64_t{0};
  EXPECT_EQ(MultiplyWideInLimbs(kMax, kMax), (Wide{kMax - 1, 1}));
  EXPECT_EQ(MultiplyWideInLimbs(uint64_t{1} << 32, uint64_t{1} << 32), (Wide{1, 0}));
  EXPECT_EQ(MultiplyWideInLimbs(0xFFFFFFFF, 0xFFFFFFFF), (Wide{0, 0xFFFFFFFE00000001}));
  EXPECT_EQ(MultiplyWideInLimbs(kTop, 3), (Wide{1, kTop}));
  EXPECT_EQ(MultiplyWideInLimbs(0, kMax), (Wide{0, 0}));
#if defined(__SIZEOF_INT128__)
  std::mt19937_64 random(20261222);
  for (int i = 0; i < 200000; ++i) {
    // Mixed widths reach the carries between the partial products.
    const uint64_t x = random() >> (random() % 64);
    const uint64_t y = random() >> (random() % 64);
    ASSERT_EQ(MultiplyWideInLimbs(x, y), MultiplyWideNative(x, y)) << x << " " << y;
  }
#else
  GTEST_SKIP() << "no 128-bit integer type to compare with";
#endif
}

TEST(Extended, MultiplyRoundsToNearestWithTiesToEven) {
  const Extended three = FromInteger(3);
  // (2^64 - 1) · 3 = 2^65 + 2^64 - 3: the two dropped bits are 01, below half.
  EXPECT_EQ(Multiply({~uint64_t{0}, 0}, three), (Extended{0xBFFFFFFFFFFFFFFF, 2}));
  // (2^64 - 1)^2 = 2^128 - 2^65 + 1: the dropped low half is just 1.
  EXPECT_EQ(Multiply({~uint64_t{0}, 0}, {~uint64_t{0}, 0}), (Extended{~uint64_t{0} - 1, 64}));
  // (2^63 + 1)^2 = 2^126 + 2^64 + 1: just above 2^126 + 2^64, rounds down.
  EXPECT_EQ(Multiply({kTop + 1, 0}, {kTop + 1, 0}), (Extended{kTop + 2, 63}));
  // (2^63 + 1) · 2^63 · 1.5 lies halfway: ties go to even.
  const Extended half = Multiply({kTop + 1, 0}, {0xC000000000000000, 0});
  EXPECT_EQ(half, (Extended{0xC000000000000002, 63}));
  EXPECT_EQ(Multiply(FromInteger(-2), FromDouble(0.25)), FromDouble(-0.5));
  EXPECT_TRUE(Multiply(FromDouble(-0.0), three).negative);
}

TEST(Extended, DoublesAndIntegersConvertExactly) {
  for (double v : {1.0, -1.5, 0.1, 1e300, 4.9406564584124654e-324, 2.2250738585072014e-308,
                   1.7976931348623157e308}) {
    EXPECT_EQ(RoundToDouble(FromDouble(v)), v) << v;
  }
  EXPECT_EQ(FromInteger(std::numeric_limits<int64_t>::min()), (Extended{kTop, 0, true}));
  EXPECT_EQ(FromInteger(9007199254740993), Normalised(9007199254740993, 0));
}

TEST(Extended, RoundsToDoubleOnceMoreWithTheOverflowRule) {
  // 1 + 2^-53 is halfway between two doubles: ties to even give 1.
  EXPECT_EQ(RoundToDouble({kTop + (uint64_t{1} << 10), -63}), 1.0);
  EXPECT_EQ(RoundToDouble({kTop + (uint64_t{1} << 10) + 1, -63}), 1.0 + 0x1p-52);
  EXPECT_EQ(RoundToDouble({kTop + (uint64_t{3} << 10), -63}), 1.0 + 0x1p-51);
  // Subnormals keep fewer bits; half the smallest one goes to zero.
  EXPECT_EQ(RoundToDouble({kTop, -1074 - 63}), 0x1p-1074);
  EXPECT_EQ(RoundToDouble({kTop, -1075 - 63}), 0.0);
  EXPECT_EQ(RoundToDouble({kTop + 1, -1075 - 63}), 0x1p-1074);
  EXPECT_EQ(RoundToDouble({kTop, -1200, true}), -0.0);
  EXPECT_TRUE(std::signbit(RoundToDouble({kTop, -1200, true})));
  // The largest subnormal rounding up becomes the smallest normal value.
  EXPECT_EQ(RoundToDouble({~uint64_t{0}, -1022 - 64}), 0x1p-1022);
  // The largest double, and the value halfway above it, which overflows.
  EXPECT_EQ(RoundToDouble({0xFFFFFFFFFFFFF800, 1024 - 64}), std::numeric_limits<double>::max());
  EXPECT_THROW(RoundToDouble({0xFFFFFFFFFFFFFC00, 1024 - 64}), EOverflow);
  EXPECT_THROW(RoundToDouble({kTop, 1024 - 63, true}), EOverflow);
}

// Reference values: the exact logarithm and exponential rounded to 64 bits,
// from 80-digit decimal arithmetic.
TEST(ExtendedMath, LogIsCorrectlyRounded) {
  struct Case {
    double x;
    Extended expected;
  };
  const Case cases[] = {
      {2.0, {0xB17217F7D1CF79ACULL, -64}},
      {10.0, {0x935D8DDDAAA8AC17ULL, -62}},
      {3.0, {0x8C9F53D5681854BBULL, -63}},
      {9999.0, {0x935D2500C75D6F97ULL, -60}},
      {0.5, {0xB17217F7D1CF79ACULL, -64, true}},
      {1e+300, {0xACB1A23FC3FDA9ACULL, -54}},
      {1e-300, {0xACB1A23FC3FDA9AAULL, -54, true}},
      {1.0000000000009095, {0xFFFFFFFFFF800000ULL, -104}},
      {0.9999999999999999, {0x8000000000000200ULL, -116, true}},
      {7.0, {0xF913957192D2BAA3ULL, -63}},
      {1.5, {0xCF991F65FCC25F96ULL, -65}},
  };
  for (const Case& c : cases) EXPECT_EQ(Log(c.x), c.expected) << c.x;
  EXPECT_TRUE(Log(1.0).IsZero());
}

TEST(ExtendedMath, ExpIsCorrectlyRounded) {
  struct Case {
    double y;
    Extended expected;
  };
  const Case cases[] = {
      {1.0, {0xADF85458A2BB4A9BULL, -62}},      {-1.0, {0xBC5AB1B16779BE35ULL, -65}},
      {700.0, {0xECA2EFA7C7647118ULL, 946}},    {-700.0, {0x8A79587DC983F856ULL, -1073}},
      {1e-10, {0x8000000036F9BFB4ULL, -63}},    {-1e-10, {0xFFFFFFFF920C8099ULL, -64}},
      {0.5, {0xD3094C70F034DE4CULL, -63}},      {37.5, {0x8949C8CE100F286BULL, -9}},
      {-745.0, {0x923D731D392DC6DCULL, -1138}}, {709.7, {0xEBAD73D287709E59ULL, 960}},
  };
  for (const Case& c : cases) EXPECT_EQ(Exp(FromDouble(c.y)), c.expected) << c.y;
  EXPECT_EQ(Exp({}), FromInteger(1));
  EXPECT_EQ(Exp(FromDouble(0x1p-70)), FromInteger(1));
}

// Over a wide seeded sample: e^(ln x) gives x back to within a unit of the
// 64th bit, the same for negative logarithms.
TEST(ExtendedMath, ExpUndoesLog) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 100000; ++i) {
    const double x = std::ldexp(1.0 + static_cast<double>(random() >> 11) * 0x1p-53,
                                static_cast<int>(random() % 2000) - 1000);
    const Extended back = Exp(Log(x));
    const Extended expected = FromDouble(x);
    ASSERT_EQ(back.exponent, expected.exponent) << x;
    const uint64_t difference = back.significand > expected.significand
                                    ? back.significand - expected.significand
                                    : expected.significand - back.significand;
    // ln x carries 2^-64 of relative rounding, |ln x| up to 700 times that here.
    ASSERT_LE(difference, 1024u) << x;
  }
}

}  // namespace
}  // namespace orvantel::detail
