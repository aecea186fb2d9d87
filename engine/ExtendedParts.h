#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

namespace orvantel::detail {

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format");

// M · 2^exponent with a 64-bit significand M, the extended format's own form.
struct Extended {
  uint64_t significand;
  int exponent;

  // The exponent of the leading bit: v lies in [2^e, 2^(e+1)).
  int LeadingExponent() const noexcept { return exponent + std::bit_width(significand) - 1; }

  // floor(log10 v) estimated from the leading exponent alone, as
  // floor(e · log10 2) with log10 2 ≈ 78913 / 2^18: it may miss by one (by two
  // at the far ends of the extended range), so callers check the digits it
  // gives and correct or step aside.
  int DecimalExponentEstimate() const noexcept {
    constexpr int64_t kLog10Of2Scaled = 78913;
    return static_cast<int>((int64_t{LeadingExponent()} * kLog10Of2Scaled) >> 18);
  }
};

// Reads the fields of a positive finite value directly: frexp and ldexp cost
// more than the rest of a whole-number conversion.
inline Extended Decompose(long double v) noexcept {
  constexpr int kBias = 16383;
  uint64_t significand = 0;
  uint16_t signAndExponent = 0;
  std::memcpy(&significand, &v, sizeof significand);
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&v) + sizeof significand,
              sizeof signAndExponent);
  const int biased = signAndExponent & 0x7FFF;
  // Denormals share the exponent of the smallest normal value.
  const int exponent = (biased == 0 ? 1 : biased) - kBias - 63;
  return {significand, exponent};
}

}  // namespace orvantel::detail
