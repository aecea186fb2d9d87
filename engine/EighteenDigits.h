// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "engine/Extended.h"

namespace orvantel::detail {

// The range of the 18 digits: 10^17 up to below 10^18.
inline constexpr uint64_t kEighteenDigitLowest = 100000000000000000ULL;
inline constexpr uint64_t kEighteenDigitBound = 1000000000000000000ULL;

// A positive value as 0.d1…d18 × 10^exponent.
struct EighteenDigitDecimal {
  uint64_t digits;  // the 18 digits: 10^17 ≤ digits < 10^18
  int exponent;
};

// Scales v (positive, within the 80-bit format's range) by the power of ten that
// gives its integer part 18 digits, holds the scaled value in extended precision
// and rounds it to an integer, both roundings to nearest with ties to even. The
// scaling is done exactly, so the digits do not depend on rounded powers of ten.
EighteenDigitDecimal EighteenDigits(Extended v);

// The nearest integer to a non-negative v, ties to even; UINT64_MAX from 2^63 on.
uint64_t RoundToInteger(Extended v) noexcept;

}  // namespace orvantel::detail
