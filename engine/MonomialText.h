// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvantel {

// The letters of one term: "X", "X²", "X³", "X^n", the same for Y, with "." between
// an X part and a positive power of Y.
std::string MonomialText(int64_t ex, int64_t ey);

namespace detail {

// "X^-9223372036854775808.Y^-9223372036854775808".
inline constexpr size_t kMonomialCapacity = 48;

// MonomialText's text at out, at most kMonomialCapacity bytes; returns its end.
char* WriteMonomial(char* out, int64_t ex, int64_t ey);

}  // namespace detail
}  // namespace orvantel
