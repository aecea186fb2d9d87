// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace orvantel::detail {

// An unsigned 128-bit value as two 64-bit halves.
struct Wide {
  uint64_t high;
  uint64_t low;

  constexpr bool operator==(const Wide&) const = default;
};

// The full product of two 64-bit values from four 32-bit partial products: the
// version for compilers without a 128-bit integer type.
constexpr Wide MultiplyWideInLimbs(uint64_t x, uint64_t y) noexcept {
  const uint64_t x0 = static_cast<uint32_t>(x);
  const uint64_t x1 = x >> 32;
  const uint64_t y0 = static_cast<uint32_t>(y);
  const uint64_t y1 = y >> 32;
  const uint64_t p00 = x0 * y0;
  const uint64_t p01 = x0 * y1;
  const uint64_t p10 = x1 * y0;
  const uint64_t p11 = x1 * y1;
  // Three 32-bit parts and a carry: cannot overflow 64 bits.
  const uint64_t middle = (p00 >> 32) + static_cast<uint32_t>(p01) + static_cast<uint32_t>(p10);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32),
          (middle << 32) | static_cast<uint32_t>(p00)};
}

#if defined(__SIZEOF_INT128__)
inline constexpr bool kHasNativeWideProduct = true;
// One instruction where the compiler has a 128-bit type.
constexpr Wide MultiplyWideNative(uint64_t x, uint64_t y) noexcept {
  __extension__ using Native = unsigned __int128;
  const Native product = static_cast<Native>(x) * y;
  return {static_cast<uint64_t>(product >> 64), static_cast<uint64_t>(product)};
}
#else
inline constexpr bool kHasNativeWideProduct = false;
#endif

// Every 64 × 64 → 128-bit product of the engine goes through here. WebAssembly
// has no instruction for the high half: there the compiler's 128-bit product
// is a call into its runtime library, slower than the four 32-bit products.
constexpr Wide MultiplyWide(uint64_t x, uint64_t y) noexcept {
#if defined(__SIZEOF_INT128__) && !defined(__wasm__)
  return MultiplyWideNative(x, y);
#else
  return MultiplyWideInLimbs(x, y);
#endif
}

constexpr Wide Add(Wide x, Wide y) noexcept {
  const uint64_t low = x.low + y.low;
  return {x.high + y.high + (low < x.low ? 1u : 0u), low};
}

constexpr Wide Subtract(Wide x, Wide y) noexcept {
  return {x.high - y.high - (x.low < y.low ? 1u : 0u), x.low - y.low};
}

constexpr bool Less(Wide x, Wide y) noexcept {
  return x.high < y.high || (x.high == y.high && x.low < y.low);
}

// Shifts by 0 ≤ bits < 128.
constexpr Wide ShiftRight(Wide x, int bits) noexcept {
  if (bits == 0) return x;
  if (bits >= 64) return {0, x.high >> (bits - 64)};
  return {x.high >> bits, (x.low >> bits) | (x.high << (64 - bits))};
}

constexpr Wide ShiftLeft(Wide x, int bits) noexcept {
  if (bits == 0) return x;
  if (bits >= 64) return {x.low << (bits - 64), 0};
  return {(x.high << bits) | (x.low >> (64 - bits)), x.low << bits};
}

// (x · y) / 2^127 truncated, for fixed-point values with 127 fraction bits
// whose product stays below 2 (the lowest partial product only carries, and
// its own low half is dropped: an error of at most 2^-126).
constexpr Wide MultiplyFixed127(Wide x, Wide y) noexcept {
  const Wide hh = MultiplyWide(x.high, y.high);
  const Wide hl = MultiplyWide(x.high, y.low);
  const Wide lh = MultiplyWide(x.low, y.high);
  const uint64_t ll = MultiplyWide(x.low, y.low).high;
  // The 64-bit column above the lowest, with its carries into the next.
  Wide column = Add({0, hl.low}, {0, lh.low});
  column = Add(column, {0, ll});
  const Wide upper = Add(Add(hh, {0, hl.high}), Add({0, lh.high}, {0, column.high}));
  return {(upper.high << 1) | (upper.low >> 63), (upper.low << 1) | (column.low >> 63)};
}

}  // namespace orvantel::detail
