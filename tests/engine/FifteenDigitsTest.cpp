// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "engine/FifteenDigits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "engine/DecimalValue.h"
#include "engine/EighteenDigits.h"

namespace orvantel::detail {
namespace {

// The quick estimate may only be used where it gives the digits of the exact
// scaling, so compare both over values from the whole double range and around
// the places where the estimate must step aside.
void ExpectSameAsExact(Extended v) {
  const EighteenDigitDecimal exact = EighteenDigits(v);
  uint64_t kept = exact.digits / 1000 + (exact.digits % 1000 >= 500 ? 1 : 0);
  int exponent = exact.exponent;
  if (kept == 1000000000000000u) {
    kept /= 10;
    ++exponent;
  }
  const FifteenDigitDecimal quick = FifteenDigits(v);
  ASSERT_EQ(quick.digits, kept) << v.significand << "p" << v.exponent;
  ASSERT_EQ(quick.exponent, exponent) << v.significand << "p" << v.exponent;
}

TEST(FifteenDigits, AgreesWithExactScalingAcrossTheDoubleRange) {
  std::mt19937_64 random(20261222);
  for (int i = 0; i < 200000; ++i) {
    const uint64_t bits = random() & 0x7FFFFFFFFFFFFFFFu;
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    if (!(v > 0) || v > 1.7976931348623157e308) continue;
    ExpectSameAsExact(FromDouble(v));
  }
}

TEST(FifteenDigits, AgreesWithExactScalingNearCutsAndPowersOfTen) {
  const char* const values[] = {
      "1",
      "1E-1",
      "1E-2",
      "1E-5",
      "1E15",
      "1E17",
      "1E18",
      "1E300",
      "1E-300",
      "1234567890123455",
      "12345678901234545E-1",
      "9999999999999995E-1",
      "9999999999999995",
      "12345678901234549E-17",
      "12345678901234550E-17",
      "12345678901234551E-17",
  };
  for (const char* text : values) {
    const std::string_view whole(text);
    const std::string_view digits = whole.substr(0, whole.find('E'));
    const std::string_view rest = whole.substr(digits.size());
    const int scale = rest.empty() ? 0 : std::stoi(std::string(rest.substr(1)));
    ExpectSameAsExact(*DecimalToExtended(digits, scale));
  }
  for (int n = -20; n < 25; ++n) {
    const Extended power = *DecimalToExtended("1", n);
    ExpectSameAsExact(power);
    ExpectSameAsExact(Multiply(power, FromDouble(1.0000000000000005)));
    ExpectSameAsExact(Multiply(power, FromDouble(0.9999999999999995)));
  }
}

}  // namespace
}  // namespace orvantel::detail
