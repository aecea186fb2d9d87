// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Extended.h"

namespace orvantel::detail {

// digits (a run of decimal digits, leading zeros allowed) · 10^scale, rounded
// once to 64 bits, ties to even. Beyond the 80-bit format's range it is nullopt;
// below its smallest normal value, zero. Past 1,000 significant digits the rest
// only counts as nonzero, which rounds correctly everywhere except within
// 10^-1000 of a half-way point.
std::optional<Extended> DecimalToExtended(std::string_view digits, int64_t scale);

}  // namespace orvantel::detail
