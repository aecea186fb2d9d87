#include "engine/SignificantDigits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/DecimalDigits.h"

namespace orvantel::detail {
namespace {

// The quick estimate may only be used where it gives the digits of the exact
// scaling, so compare both over values from the whole double range and around
// the places where the estimate must step aside.
void ExpectSameAsExact(long double v) {
  const DecimalDigits exact = EighteenDigits(v);
  uint64_t kept = exact.digits / 1000 + (exact.digits % 1000 >= 500 ? 1 : 0);
  int exponent = exact.exponent;
  if (kept == 1000000000000000u) {
    kept /= 10;
    ++exponent;
  }
  const SignificantDigits quick = FifteenDigits(v);
  ASSERT_EQ(quick.digits, kept) << static_cast<double>(v);
  ASSERT_EQ(quick.exponent, exponent) << static_cast<double>(v);
}

TEST(FifteenDigits, AgreesWithExactScalingAcrossTheDoubleRange) {
  std::mt19937_64 random(20261222);
  for (int i = 0; i < 200000; ++i) {
    const uint64_t bits = random() & 0x7FFFFFFFFFFFFFFFu;
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    if (!(v > 0) || v > 1.7976931348623157e308) continue;
    ExpectSameAsExact(v);
  }
}

TEST(FifteenDigits, AgreesWithExactScalingNearCutsAndPowersOfTen) {
  const long double values[] = {
      0.1L,
      0.01L,
      1e-5L,
      1e15L,
      1e17L,
      1e18L,
      1e300L,
      1e-300L,
      1234567890123455.0L,
      1234567890123454.5L,
      999999999999999.5L,
      9999999999999995.0L,
      0.12345678901234549L,
      0.12345678901234550L,
      0.12345678901234551L,
  };
  for (long double v : values) ExpectSameAsExact(v);
  for (long double v = 1e-20L; v < 1e25L; v *= 10) {
    ExpectSameAsExact(v);
    ExpectSameAsExact(v * 1.000000000000000500L);
    ExpectSameAsExact(v * 0.999999999999999500L);
  }
}

}  // namespace
}  // namespace orvantel::detail
