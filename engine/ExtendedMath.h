// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/Extended.h"

namespace orvantel::detail {

// ln x for a finite x > 0, rounded to 64 bits. Computed in 128-bit fixed point
// (reduction by tabulated powers of 2^(1/64) and 2^(1/4096), then a short
// series) with an error near 2^-100, so the rounding is the correct one but for
// values that close to a half-way point. Every power of a base is n times this
// value, so its last bit shows in the digits of large powers.
Extended Log(double x) noexcept;

// e^y for |y| < 1024, rounded to 64 bits, by the same tables and series; larger
// |y| leaves the double range whatever the rounding, and callers decide it.
Extended Exp(Extended y) noexcept;

}  // namespace orvantel::detail
