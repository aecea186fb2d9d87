// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "engine/BigUnsigned.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <utility>

namespace orvantel::detail {
namespace {

// Powers of five are applied in chunks of 5^13, the largest below 2^32.
constexpr int kChunkExponent = 13;
constexpr uint32_t kFiveToChunkExponent = 1220703125;

// Bits kept beyond the 64 of the significand when dividing, so that rounding
// sees the exact half-way point and the remainder flags everything below.
constexpr int kGuardBits = 8;

constexpr uint32_t PowerOfFive(int exponent) noexcept {
  uint32_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 5;
  return power;
}

}  // namespace

BigUnsigned::BigUnsigned(uint64_t value) noexcept {
  while (value != 0) {
    limbs_[size_++] = static_cast<uint32_t>(value);
    value >>= 32;
  }
}

void BigUnsigned::MultiplySmall(uint32_t factor) noexcept {
  uint64_t carry = 0;
  for (int i = 0; i < size_; ++i) {
    const uint64_t product = static_cast<uint64_t>(limbs_[i]) * factor + carry;
    limbs_[i] = static_cast<uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) {
    assert(size_ < kCapacity);
    limbs_[size_++] = static_cast<uint32_t>(carry);
  }
}

void BigUnsigned::MultiplyAdd(uint32_t factor, uint32_t addend) noexcept {
  MultiplySmall(factor);
  uint64_t carry = addend;
  for (int i = 0; i < size_ && carry != 0; ++i) {
    const uint64_t sum = limbs_[i] + carry;
    limbs_[i] = static_cast<uint32_t>(sum);
    carry = sum >> 32;
  }
  if (carry != 0) {
    assert(size_ < kCapacity);
    limbs_[size_++] = static_cast<uint32_t>(carry);
  }
}

// A divisor known at compile time lets the compiler divide by multiplying.
template <uint32_t Divisor>
bool BigUnsigned::DivideByConstant() noexcept {
  uint64_t remainder = 0;
  for (int i = size_ - 1; i >= 0; --i) {
    const uint64_t current = (remainder << 32) | limbs_[i];
    limbs_[i] = static_cast<uint32_t>(current / Divisor);
    remainder = current % Divisor;
  }
  while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  return remainder != 0;
}

// One constant divisor per remaining exponent, chosen through a table.
template <int... Exponents>
bool BigUnsigned::DivideByPowerOfFiveBelowChunk(int exponent,
                                                std::integer_sequence<int, Exponents...>) noexcept {
  using Divide = bool (BigUnsigned::*)() noexcept;
  static constexpr Divide kDivide[] = {&BigUnsigned::DivideByConstant<PowerOfFive(Exponents)>...};
  return (this->*kDivide[exponent])();
}

void BigUnsigned::MultiplyByPowerOfFive(int exponent) noexcept {
  for (; exponent >= kChunkExponent; exponent -= kChunkExponent)
    MultiplySmall(kFiveToChunkExponent);
  if (exponent > 0) MultiplySmall(PowerOfFive(exponent));
}

bool BigUnsigned::DivideByPowerOfFive(int exponent) noexcept {
  // Successive floor divisions give the floor of the whole quotient, and the
  // whole division is exact only when every step is.
  bool inexact = false;
  for (; exponent >= kChunkExponent; exponent -= kChunkExponent)
    inexact |= DivideByConstant<kFiveToChunkExponent>();
  return DivideByPowerOfFiveBelowChunk(exponent,
                                       std::make_integer_sequence<int, kChunkExponent>()) ||
         inexact;
}

void BigUnsigned::ShiftLeft(int bits) noexcept {
  if (size_ == 0 || bits == 0) return;
  const int limbShift = bits / 32;
  const int bitShift = bits % 32;
  assert(size_ + limbShift < kCapacity);
  for (int i = size_; i <= size_ + limbShift; ++i) limbs_[i] = 0;
  for (int i = size_ - 1; i >= 0; --i) {
    const uint64_t wide = static_cast<uint64_t>(limbs_[i]) << bitShift;
    limbs_[i + limbShift + 1] |= static_cast<uint32_t>(wide >> 32);
    limbs_[i + limbShift] = static_cast<uint32_t>(wide);
  }
  for (int i = 0; i < limbShift; ++i) limbs_[i] = 0;
  size_ += limbShift + 1;
  while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
}

int BigUnsigned::BitLength() const noexcept {
  if (size_ == 0) return 0;
  return 32 * (size_ - 1) + std::bit_width(limbs_[size_ - 1]);
}

uint64_t BigUnsigned::Bits(int from, int count) const noexcept {
  // count ≤ 64 bits starting inside one limb span at most three limbs.
  auto limb = [this](int i) -> uint64_t { return i < size_ ? limbs_[i] : 0u; };
  const int first = from / 32;
  const int shift = from % 32;
  const uint64_t low = limb(first) | (limb(first + 1) << 32);
  uint64_t window = low >> shift;
  if (shift != 0) window |= limb(first + 2) << (64 - shift);
  return count == 64 ? window : window & ((uint64_t{1} << count) - 1);
}

bool BigUnsigned::AnyBitBelow(int bit) const noexcept {
  const int fullLimbs = bit / 32;
  for (int i = 0; i < fullLimbs && i < size_; ++i) {
    if (limbs_[i] != 0) return true;
  }
  if (fullLimbs >= size_ || bit % 32 == 0) return false;
  return (limbs_[fullLimbs] & ((1u << (bit % 32)) - 1u)) != 0;
}

Extended RoundToExtended(const BigUnsigned& value, int shift, bool inexact) noexcept {
  const int length = value.BitLength();
  if (length == 0) return {};
  if (length <= 64) return Normalised(value.Bits(0, 64), shift);
  int dropped = length - 64;
  uint64_t significand = value.Bits(dropped, 64);
  const bool half = value.Bits(dropped - 1, 1) != 0;
  const bool below = inexact || value.AnyBitBelow(dropped - 1);
  if (half && (below || (significand & 1u) != 0)) {
    ++significand;
    if (significand == 0) {
      significand = uint64_t{1} << 63;
      ++dropped;
    }
  }
  return {significand, shift + dropped};
}

Extended ScaleToExtended(BigUnsigned& value, int shift, int scale) noexcept {
  if (scale >= 0) {
    value.MultiplyByPowerOfFive(scale);
    return RoundToExtended(value, shift + scale, false);
  }
  // Widen the dividend so the quotient keeps 64 + kGuardBits significant bits
  // (2.3219… is log2 5).
  const int divisorBits = static_cast<int>(-scale * 2.321928094887362) + 2;
  const int widen = std::max(0, divisorBits + 64 + kGuardBits - value.BitLength());
  value.ShiftLeft(widen);
  const bool inexact = value.DivideByPowerOfFive(-scale);
  return RoundToExtended(value, shift + scale - widen, inexact);
}

}  // namespace orvantel::detail
