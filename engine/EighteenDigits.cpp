// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "engine/EighteenDigits.h"

#include <limits>
#include <optional>

#include "engine/BigUnsigned.h"
#include "engine/DigitWriters.h"

namespace orvantel::detail {
namespace {

// round(round_extended(v · 10^scale)), the scaling done in exact arithmetic.
uint64_t ScaledInteger(Extended v, int scale) {
  BigUnsigned value(v.significand);
  return RoundToInteger(ScaleToExtended(value, v.exponent, scale));
}

// Whole numbers below 10^18 need no scaling arithmetic: shifting their digits
// to 18 places is exact, so this gives what the general path would.
std::optional<EighteenDigitDecimal> WholeDigits(Extended v) {
  if (v.exponent >= 0 || v.exponent <= -64) return std::nullopt;
  const int shift = -v.exponent;
  if ((v.significand & ((uint64_t{1} << shift) - 1)) != 0) return std::nullopt;
  const uint64_t whole = v.significand >> shift;
  if (whole >= kEighteenDigitBound) return std::nullopt;
  uint64_t digits = whole;
  const int count = DigitCount(whole);
  for (int i = count; i < 18; ++i) digits *= 10;
  return EighteenDigitDecimal{digits, count};
}

}  // namespace

uint64_t RoundToInteger(Extended v) noexcept {
  if (v.IsZero()) return 0;
  if (v.exponent >= 0) return std::numeric_limits<uint64_t>::max();
  const int shift = -v.exponent;
  if (shift > 64) return 0;
  return detail::DropBitsToNearestEven(v.significand, shift);
}

EighteenDigitDecimal EighteenDigits(Extended v) {
  if (const std::optional<EighteenDigitDecimal> whole = WholeDigits(v)) return *whole;
  // The loop corrects a missed estimate one power of ten at a time. It ends:
  // the digits grow tenfold with each step of scale, so they cannot jump over
  // the 18-digit range, and the estimate misses by two at most.
  int scale = 17 - v.DecimalExponentEstimate();
  for (;;) {
    const uint64_t digits = ScaledInteger(v, scale);
    if (digits >= kEighteenDigitBound) {
      --scale;
    } else if (digits < kEighteenDigitLowest) {
      ++scale;
    } else {
      return {digits, 18 - scale};
    }
  }
}

}  // namespace orvantel::detail
