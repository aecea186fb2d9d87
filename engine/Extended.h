// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <bit>
#include <cstdint>

namespace orvantel {

// A value of the extended format: ±significand · 2^exponent, with a 64-bit
// significand whose top bit is set (zero has significand 0). The exponent is
// wider than any value here needs, so nothing overflows or underflows in it.
struct Extended {
  uint64_t significand = 0;
  int exponent = 0;
  bool negative = false;

  constexpr bool IsZero() const noexcept { return significand == 0; }

  // The exponent of the leading bit: |v| lies in [2^e, 2^(e+1)).
  constexpr int LeadingExponent() const noexcept { return exponent + 63; }

  // floor(log10 |v|) estimated from the leading exponent alone, as
  // floor(e · log10 2) with log10 2 ≈ 78913 / 2^18: it may miss by one (by two
  // at the far ends of the range), so callers check the digits it gives and
  // correct or step aside.
  constexpr int DecimalExponentEstimate() const noexcept {
    constexpr int64_t kLog10Of2Scaled = 78913;
    return static_cast<int>((int64_t{LeadingExponent()} * kLog10Of2Scaled) >> 18);
  }

  constexpr bool operator==(const Extended&) const = default;
};

// significand · 2^exponent with any nonzero significand, normalised; exact.
constexpr Extended Normalised(uint64_t significand, int exponent, bool negative = false) noexcept {
  if (significand == 0) return {0, 0, negative};
  const int shift = std::countl_zero(significand);
  return {significand << shift, exponent - shift, negative};
}

// Exact conversions.
Extended FromDouble(double value) noexcept;  // value finite
constexpr Extended FromInteger(int64_t value) noexcept {
  const uint64_t magnitude =
      value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return Normalised(magnitude, 0, value < 0);
}

// x · y rounded to 64 bits, to nearest with ties to even.
Extended Multiply(Extended x, Extended y) noexcept;

namespace detail {
// Drops the low `bits` (1 ≤ bits ≤ 64) of significand, rounding to nearest with
// ties to even; the result may reach 2^(64 - bits).
uint64_t DropBitsToNearestEven(uint64_t significand, int bits) noexcept;
}  // namespace detail

// Rounds to double, to nearest with ties to even, subnormals included: the
// double-range check of every value that leaves extended precision. Leaving the
// double range throws EOverflow rather than giving an infinity that would later
// print as digits.
double RoundToDouble(Extended value);

}  // namespace orvantel
