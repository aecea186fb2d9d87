// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "engine/Extended.h"

namespace orvantel::detail {

// A non-negative integer of up to 14,080 bits: enough for any value of the
// 80-bit extended range scaled by the power of ten that gives it 18 integer
// digits, and for a decimal text of up to 1,001 significant digits scaled into
// that range.
class BigUnsigned {
 public:
  explicit BigUnsigned(uint64_t value) noexcept;

  // this · factor + addend.
  void MultiplyAdd(uint32_t factor, uint32_t addend) noexcept;

  void MultiplyByPowerOfFive(int exponent) noexcept;
  // Returns whether the division left a remainder.
  bool DivideByPowerOfFive(int exponent) noexcept;
  void ShiftLeft(int bits) noexcept;

  int BitLength() const noexcept;
  // Bits [from, from + count) as an integer, count ≤ 64.
  uint64_t Bits(int from, int count) const noexcept;
  bool AnyBitBelow(int bit) const noexcept;

 private:
  static constexpr int kCapacity = 440;

  void MultiplySmall(uint32_t factor) noexcept;
  template <uint32_t Divisor>
  bool DivideByConstant() noexcept;
  template <int... Exponents>
  bool DivideByPowerOfFiveBelowChunk(int exponent,
                                     std::integer_sequence<int, Exponents...>) noexcept;

  // Least significant first; only the first size_ limbs are ever read, so the
  // rest is left uninitialised rather than cleared on every construction.
  std::array<uint32_t, kCapacity> limbs_;
  int size_ = 0;
};

// value · 2^shift (plus something nonzero below its last bit when inexact),
// rounded to a 64-bit significand, ties to even.
Extended RoundToExtended(const BigUnsigned& value, int shift, bool inexact) noexcept;

// value · 2^shift · 10^scale, rounded once to a 64-bit significand, ties to
// even. The power of ten is applied exactly, which uses value up.
Extended ScaleToExtended(BigUnsigned& value, int shift, int scale) noexcept;

}  // namespace orvantel::detail
