// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "engine/ExtendedMath.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "engine/ExtendedTables.h"
#include "engine/WideProduct.h"

namespace orvantel::detail {
namespace {

// Fixed-point formats: 1.127 for values in [0, 2), and signed 11.116 (two's
// complement) for logarithms and exponents up to 1024 in magnitude.
constexpr int kFraction127 = 127;
constexpr int kFraction116 = 116;
constexpr Wide kOne127 = {uint64_t{1} << 63, 0};
constexpr Wide kLn2Over4096At116 = ShiftRight(kLn2Over4096, 124 - kFraction116);
constexpr double k4096OverLn2 = 5909.278887481194;

constexpr Wide Negate(Wide x) noexcept { return Subtract({0, 0}, x); }
constexpr bool IsNegative(Wide x) noexcept { return (x.high >> 63) != 0; }

// 2^64 / n, truncated: the series coefficients.
constexpr uint64_t Reciprocal(uint64_t n) noexcept { return ~uint64_t{0} / n; }

// k · step in 11.116, for a step in 0.124, through a 192-bit product.
Wide Multiple(int64_t k, Wide step) noexcept {
  const uint64_t magnitude = k < 0 ? 0 - static_cast<uint64_t>(k) : static_cast<uint64_t>(k);
  const Wide low = MultiplyWide(magnitude, step.low);
  const Wide high = MultiplyWide(magnitude, step.high);
  const Wide upper = Add(high, {0, low.high});
  const Wide product = {(upper.high << 56) | (upper.low >> 8), (upper.low << 56) | (low.low >> 8)};
  return k < 0 ? Negate(product) : product;
}

// A fixed-point magnitude with `fraction` fraction bits, rounded to 64 bits.
Extended FromFixed(Wide magnitude, int fraction, bool negative) noexcept {
  if (magnitude.high == 0 && magnitude.low == 0) return {0, 0, negative};
  const int leading = magnitude.high != 0 ? 127 - std::countl_zero(magnitude.high)
                                          : 63 - std::countl_zero(magnitude.low);
  if (leading <= 63) return Normalised(magnitude.low, -fraction, negative);
  const int dropped = leading - 63;
  uint64_t kept = ShiftRight(magnitude, dropped).low;
  const Wide mask = Subtract(ShiftLeft({0, 1}, dropped), {0, 1});
  const Wide rest = {magnitude.high & mask.high, magnitude.low & mask.low};
  const Wide half = ShiftLeft({0, 1}, dropped - 1);
  int exponent = dropped - fraction;
  if (Less(half, rest) || (rest == half && (kept & 1u) != 0)) {
    if (++kept == 0) {
      kept = uint64_t{1} << 63;
      ++exponent;
    }
  }
  return {kept, exponent, negative};
}

// r² of an r in [0, 2^-12) given in 1.127, to about 2^-126: r split into its
// top bits (scaled by 2^76) and the rest, whose square is below the last bit.
struct Powers {
  uint64_t top;   // r · 2^76
  Wide square;    // r² in 1.127
  uint64_t cube;  // r³ · 2^101
};

Powers PowersOf(Wide r) noexcept {
  const uint64_t top = ShiftRight(r, 51).low;
  const uint64_t rest = r.low & ((uint64_t{1} << 51) - 1);
  const Wide square =
      Add(ShiftRight(MultiplyWide(top, top), 25), ShiftRight(MultiplyWide(top, rest), 75));
  const uint64_t squareTop = ShiftRight(square, 38).low;  // r² · 2^89
  return {top, square, MultiplyWide(squareTop, top).high};
}

// t · r for t in 0.64 and r given by its top bits.
uint64_t TimesR(const Powers& r, uint64_t t) noexcept { return MultiplyWide(r.top, t).high >> 12; }

// ln(1 + u), or -ln(1 - u) when `below` (u under 1), for u in [0, 2^-12) in
// 1.127: u ∓ u²/2 + u³(1/3 ∓ u/4 + u²/5 ∓ u³/6 + u⁴/7); the next term is
// below 2^-99.
Wide LogOnePlus(Wide u, bool below) noexcept {
  const Powers p = PowersOf(u);
  uint64_t t = Reciprocal(7);
  for (uint64_t n : {6, 5, 4, 3})
    t = below ? Reciprocal(n) + TimesR(p, t) : Reciprocal(n) - TimesR(p, t);
  const Wide tail = ShiftLeft({0, MultiplyWide(p.cube, t).high}, 26);
  const Wide halfSquare = ShiftRight(p.square, 1);
  return Add(below ? Add(u, halfSquare) : Subtract(u, halfSquare), tail);
}

// e^r for r in [0, ln 2 / 4096) in 1.127: 1 + r + r²/2 + r³(1/6 + r/24 +
// r²/120 + r³/720); the next term is below 2^-99.
Wide ExpSmall(Wide r) noexcept {
  const Powers p = PowersOf(r);
  uint64_t t = Reciprocal(720);
  for (uint64_t n : {120, 24, 6}) t = Reciprocal(n) + TimesR(p, t);
  const Wide tail = ShiftLeft({0, MultiplyWide(p.cube, t).high}, 26);
  return Add(Add(kOne127, r), Add(ShiftRight(p.square, 1), tail));
}

// The largest j with table[j] ≤ x.
int Floor(const std::array<Wide, 64>& table, Wide x) noexcept {
  int low = 0;
  for (int step = 32; step > 0; step /= 2) {
    if (!Less(x, table[low + step])) low += step;
  }
  return low;
}

// x · table entry, not below 1: truncation may leave it a few units under.
Wide ReduceBy(Wide x, const Wide& reciprocal) noexcept {
  const Wide reduced = MultiplyFixed127(x, reciprocal);
  return Less(reduced, kOne127) ? kOne127 : reduced;
}

}  // namespace

Extended Log(double x) noexcept {
  assert(x > 0 && std::isfinite(x));
  // Near 1 the logarithm is about x - 1, which is exact in double: taking the
  // series on it directly keeps the relative error small.
  if (x > 1 - 0x1p-13 && x < 1 + 0x1p-12) {
    const Extended u = FromDouble(x - 1);
    if (u.IsZero()) return {};
    const Wide fixed = ShiftLeft({0, u.significand}, u.exponent + kFraction127);
    return FromFixed(LogOnePlus(fixed, u.negative), kFraction127, u.negative);
  }
  // x = m · 2^e with m in [1, 2) taken as 2^(j1/64) · 2^(j2/4096) · (1 + u).
  const Extended parts = FromDouble(x);
  const Wide m = {parts.significand, 0};
  const int j1 = Floor(kTwoToSixtyFourths, m);
  const Wide m1 = ReduceBy(m, kTwoToMinusSixtyFourths[j1]);
  const int j2 = Floor(kTwoTo4096ths, m1);
  const Wide m2 = ReduceBy(m1, kTwoToMinus4096ths[j2]);
  const int64_t steps = int64_t{parts.LeadingExponent()} * 4096 + j1 * 64 + j2;
  const Wide series =
      ShiftRight(LogOnePlus(Subtract(m2, kOne127), false), kFraction127 - kFraction116);
  const Wide log = Add(Multiple(steps, kLn2Over4096), series);
  return IsNegative(log) ? FromFixed(Negate(log), kFraction116, true)
                         : FromFixed(log, kFraction116, false);
}

Extended Exp(Extended y) noexcept {
  assert(y.IsZero() || y.LeadingExponent() < 10);
  // Below 2^-66, e^y rounds to 1.
  if (y.IsZero() || y.LeadingExponent() < -66) return {uint64_t{1} << 63, -63};
  const int shift = y.exponent + kFraction116;
  const Wide magnitude =
      shift >= 0 ? ShiftLeft({0, y.significand}, shift) : ShiftRight({0, y.significand}, -shift);
  const Wide fixed = y.negative ? Negate(magnitude) : magnitude;

  // y = k · ln 2 / 4096 + r with r in [0, ln 2 / 4096): the double estimate of
  // k is off by one at most, and the remainder's range corrects it.
  const double estimate = std::ldexp(static_cast<double>(y.significand), y.exponent);
  auto k = static_cast<int64_t>(std::floor((y.negative ? -estimate : estimate) * k4096OverLn2));
  Wide r = Subtract(fixed, Multiple(k, kLn2Over4096));
  while (IsNegative(r)) {
    --k;
    r = Add(r, kLn2Over4096At116);
  }
  while (!Less(r, kLn2Over4096At116)) {
    ++k;
    r = Subtract(r, kLn2Over4096At116);
  }

  // e^y = 2^(k >> 12) · 2^(j1/64) · 2^(j2/4096) · e^r.
  const auto j1 = static_cast<size_t>((k >> 6) & 63);
  const auto j2 = static_cast<size_t>(k & 63);
  const Wide fraction =
      MultiplyFixed127(MultiplyFixed127(kTwoToSixtyFourths[j1], kTwoTo4096ths[j2]),
                       ExpSmall(ShiftLeft(r, kFraction127 - kFraction116)));
  return FromFixed(fraction, kFraction127 - static_cast<int>(k >> 12), false);
}

}  // namespace orvantel::detail
