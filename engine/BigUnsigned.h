#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace orvantel::detail {

// A non-negative integer of up to 13,440 bits: enough for any extended value
// scaled by the power of ten that gives it 18 integer digits.
class BigUnsigned {
 public:
  explicit BigUnsigned(uint64_t value) noexcept;

  void MultiplyByPowerOfFive(int exponent) noexcept;
  // Returns whether the division left a remainder.
  bool DivideByPowerOfFive(int exponent) noexcept;
  void ShiftLeft(int bits) noexcept;

  int BitLength() const noexcept;
  // Bits [from, from + count) as an integer, count ≤ 64.
  uint64_t Bits(int from, int count) const noexcept;
  bool AnyBitBelow(int bit) const noexcept;

 private:
  static constexpr int kCapacity = 420;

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

}  // namespace orvantel::detail
