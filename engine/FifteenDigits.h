// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "engine/Extended.h"

namespace orvantel::detail {

// A positive value cut to 15 significant digits as 0.d1…d15 × 10^exponent.
struct FifteenDigitDecimal {
  uint64_t digits;  // 10^14 ≤ digits < 10^15, trailing zeros kept
  int exponent;
};

// The 18 digits of EighteenDigits cut to 15, half up on the 16th digit.
FifteenDigitDecimal FifteenDigits(Extended v);

}  // namespace orvantel::detail
