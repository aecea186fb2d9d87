#include "engine/DecimalDigits.h"

#include <bit>
#include <cmath>

#include "engine/BigUnsigned.h"
#include "engine/DigitPairs.h"
#include "engine/ExtendedParts.h"

namespace orvantel::detail {
namespace {

// Bits kept beyond the 64 of the significand when dividing, so that rounding
// sees the exact half-way point and the remainder flags everything below.
constexpr int kGuardBits = 8;

// value · 2^shift (plus something nonzero below its last bit when inexact),
// rounded to a 64-bit significand, ties to even.
Extended RoundToExtended(const BigUnsigned& value, int shift, bool inexact) {
  const int length = value.BitLength();
  if (length <= 64) return {value.Bits(0, 64), shift};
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

// The nearest integer to an extended value, ties to even; kEighteenDigitBound
// for anything not below it.
uint64_t RoundToInteger(Extended value) {
  if (value.exponent >= 0) {
    if (value.exponent >= 64) return kEighteenDigitBound;
    const unsigned __int128 whole = static_cast<unsigned __int128>(value.significand)
                                    << value.exponent;
    return whole >= kEighteenDigitBound ? kEighteenDigitBound : static_cast<uint64_t>(whole);
  }
  const int shift = -value.exponent;
  if (shift > 64) return 0;
  const unsigned __int128 wide = value.significand;
  const unsigned __int128 one = 1;
  uint64_t whole = static_cast<uint64_t>(wide >> shift);
  const unsigned __int128 rest = wide & ((one << shift) - 1);
  const unsigned __int128 half = one << (shift - 1);
  if (rest > half || (rest == half && (whole & 1u) != 0)) ++whole;
  return whole;
}

// round(round_extended(v · 10^scale)), the scaling done in exact arithmetic.
uint64_t ScaledInteger(Extended v, int scale) {
  BigUnsigned value(v.significand);
  if (scale >= 0) {
    value.MultiplyByPowerOfFive(scale);
    return RoundToInteger(RoundToExtended(value, v.exponent + scale, false));
  }
  // Widen the dividend so the quotient keeps 64 + kGuardBits significant bits.
  const int divisorBits = static_cast<int>(-scale * 2.321928094887362) + 2;
  const int widen = divisorBits + 64 + kGuardBits - std::bit_width(v.significand);
  value.ShiftLeft(widen);
  const bool inexact = value.DivideByPowerOfFive(-scale);
  return RoundToInteger(RoundToExtended(value, v.exponent + scale - widen, inexact));
}

// Whole numbers below 10^18 need no scaling arithmetic: shifting their digits
// to 18 places is exact, so this gives what the general path would. llrint
// rounds with a single instruction, unlike floor or a truncating cast.
bool WholeDigits(long double v, DecimalDigits& result) {
  if (v < 1.0L || v >= static_cast<long double>(kEighteenDigitBound)) return false;
  const auto whole = static_cast<uint64_t>(std::llrint(v));
  if (static_cast<long double>(whole) != v) return false;
  uint64_t digits = whole;
  const int count = DigitCount(whole);
  for (int i = count; i < 18; ++i) digits *= 10;
  result = {digits, count};
  return true;
}

}  // namespace

DecimalDigits EighteenDigits(long double v) {
  DecimalDigits whole{};
  if (WholeDigits(v, whole)) return whole;
  const Extended parts = Decompose(v);
  // The loop corrects a missed estimate one power of ten at a time.
  int scale = 17 - parts.DecimalExponentEstimate();
  for (;;) {
    const uint64_t digits = ScaledInteger(parts, scale);
    if (digits >= kEighteenDigitBound) {
      --scale;
    } else if (digits < kEighteenDigitLowest) {
      ++scale;
    } else {
      return {digits, 18 - scale};
    }
  }
}

}  // namespace orvantel::detail
