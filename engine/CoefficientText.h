// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Extended.h"

namespace orvantel {

// v with 15 significant digits: positional from 10^-4 up to below 10^15,
// scientific ("1,5E15", "1E-5") otherwise, no grouping. Throws EOverflow beyond
// the 80-bit format's range (no value of the engine gets there); below it, "0".
std::string FormatCoefficient(Extended v, std::string_view decimalSeparator);

namespace detail {

// "-", 15 digits, up to 3 leading zeros or "E-4951", plus the separator.
inline constexpr size_t kCoefficientCapacity = 24;

// FormatCoefficient's text at out, at most kCoefficientCapacity bytes plus the
// separator's; returns its end, so a whole term is built in one buffer.
char* WriteCoefficient(char* out, Extended v, std::string_view decimalSeparator);

}  // namespace detail
}  // namespace orvantel
