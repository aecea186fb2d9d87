// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "engine/Extended.h"

#include <cstring>

#include "engine/Errors.h"
#include "engine/WideProduct.h"

namespace orvantel {

using detail::MultiplyWide;
using detail::ShiftLeft;
using detail::Wide;

namespace {

// A binary64's bits and back. memcpy rather than std::bit_cast: some standard
// libraries we build with (emscripten's on Debian 12) do not have it yet.
uint64_t BitsOf(double value) noexcept {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

double DoubleOf(uint64_t bits) noexcept {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

constexpr uint64_t kTopBit = uint64_t{1} << 63;

}  // namespace

uint64_t detail::DropBitsToNearestEven(uint64_t significand, int bits) noexcept {
  if (bits == 64) return significand > kTopBit ? 1 : 0;
  const uint64_t kept = significand >> bits;
  const uint64_t rest = significand & ((uint64_t{1} << bits) - 1);
  const uint64_t half = uint64_t{1} << (bits - 1);
  return kept + ((rest > half || (rest == half && (kept & 1u) != 0)) ? 1 : 0);
}

Extended FromDouble(double value) noexcept {
  const uint64_t bits = BitsOf(value);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  if (biased == 0) return Normalised(fraction, -1074, negative);
  return Normalised(fraction | (uint64_t{1} << 52), biased - 1075, negative);
}

Extended Multiply(Extended x, Extended y) noexcept {
  const bool negative = x.negative != y.negative;
  if (x.IsZero() || y.IsZero()) return {0, 0, negative};
  Wide product = MultiplyWide(x.significand, y.significand);
  int exponent = x.exponent + y.exponent + 64;
  // Both factors are at least 2^63, so the product is at least 2^126.
  if ((product.high & kTopBit) == 0) {
    product = ShiftLeft(product, 1);
    --exponent;
  }
  uint64_t significand = product.high;
  if (product.low > kTopBit || (product.low == kTopBit && (significand & 1u) != 0)) {
    if (++significand == 0) {
      significand = kTopBit;
      ++exponent;
    }
  }
  return {significand, exponent, negative};
}

double RoundToDouble(Extended value) {
  const uint64_t sign = value.negative ? kTopBit : 0;
  if (value.IsZero()) return DoubleOf(sign);
  int leading = value.LeadingExponent();
  if (leading > 1023) throw EOverflow();
  if (leading >= -1022) {
    uint64_t kept = detail::DropBitsToNearestEven(value.significand, 11);
    if (kept == uint64_t{1} << 53) {
      kept >>= 1;
      if (++leading > 1023) throw EOverflow();
    }
    const auto biased = static_cast<uint64_t>(leading + 1023);
    return DoubleOf(sign | (biased << 52) | (kept & ((uint64_t{1} << 52) - 1)));
  }
  // Subnormal: the kept bits are the fraction field itself, and a carry into
  // bit 52 gives the smallest normal value's bits.
  const int dropped = 11 + (-1022 - leading);
  const uint64_t kept =
      dropped > 64 ? 0 : detail::DropBitsToNearestEven(value.significand, dropped);
  return DoubleOf(sign | kept);
}

}  // namespace orvantel
