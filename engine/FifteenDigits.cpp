// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "engine/FifteenDigits.h"

#include <optional>

#include "engine/EighteenDigits.h"
#include "engine/ExtendedTables.h"

namespace orvantel::detail {
namespace {

constexpr uint64_t kFifteenDigitBound = 1000000000000000ULL;  // 10^15

// Each tabulated power of ten is within half a unit of 2^-64 relative of the
// truth, and scaling by it adds one more rounding: at the 18-digit scale the
// estimate is off by under 0.2, and within 1 of the exact 18 digits once both
// are rounded to integers; a margin of 4 keeps every decision it makes the
// exact one.
constexpr uint64_t kMargin = 4;

FifteenDigitDecimal CutToFifteen(uint64_t eighteen, int exponent) {
  // Half up on the 18-digit string: the 16th digit alone decides.
  uint64_t kept = eighteen / 1000;
  if (eighteen % 1000 >= 500) ++kept;
  if (kept == kFifteenDigitBound) {
    kept /= 10;
    ++exponent;
  }
  return {kept, exponent};
}

// The 18 digits from one extended multiplication by a tabulated power of ten.
// Usable unless they lie so near the half-way point of the 15-digit cut, or the
// ends of the 18-digit range, that the estimate's error could change the text.
std::optional<EighteenDigitDecimal> EstimatedDigits(Extended v) {
  // An estimate one too low is met by the second attempt; any other miss leaves
  // the digits out of range and the exact path takes over.
  int scale = 17 - v.DecimalExponentEstimate();
  for (int attempt = 0; attempt < 2; ++attempt, --scale) {
    if (scale > kLargestTabulatedPower || -scale > kLargestTabulatedPower) return std::nullopt;
    const uint64_t digits =
        RoundToInteger(Multiply(v, kPowersOfTen[kLargestTabulatedPower + scale]));
    if (digits >= kEighteenDigitBound) continue;
    if (digits < kEighteenDigitLowest + kMargin || digits >= kEighteenDigitBound - kMargin)
      return std::nullopt;
    const uint64_t tail = digits % 1000;
    if (tail + kMargin >= 500 && tail <= 500 + kMargin) return std::nullopt;
    return EighteenDigitDecimal{digits, 18 - scale};
  }
  return std::nullopt;
}

}  // namespace

FifteenDigitDecimal FifteenDigits(Extended v) {
  const std::optional<EighteenDigitDecimal> estimate = EstimatedDigits(v);
  const EighteenDigitDecimal digits = estimate ? *estimate : EighteenDigits(v);
  return CutToFifteen(digits.digits, digits.exponent);
}

}  // namespace orvantel::detail
