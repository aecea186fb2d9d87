#include "engine/SignificantDigits.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/DecimalDigits.h"
#include "engine/ExtendedParts.h"

namespace orvantel::detail {
namespace {

constexpr uint64_t kFifteenDigitBound = 1000000000000000ULL;  // 10^15

// 10^n for |n| ≤ 340 as products of at most 13 extended factors (10^27 and
// below are exact), the negative ones as the reciprocal of the positive: every
// entry is within 13 roundings of 2^-64 relative of the truth, and scaling by
// it adds one more.
constexpr int kLargestTabulated = 340;
constexpr int kExactPowers = 27;

constexpr long double ExactPowerOfTen(int n) {
  long double power = 1;
  for (int i = 0; i < n; ++i) power *= 10;
  return power;
}

constexpr std::array<long double, 2 * kLargestTabulated + 1> PowersOfTen() {
  std::array<long double, 2 * kLargestTabulated + 1> powers{};
  for (int n = 0; n <= kLargestTabulated; ++n) {
    long double power = ExactPowerOfTen(n % kExactPowers);
    for (int i = 0; i < n / kExactPowers; ++i) power *= ExactPowerOfTen(kExactPowers);
    powers[kLargestTabulated + n] = power;
    powers[kLargestTabulated - n] = 1 / power;
  }
  return powers;
}

// Indexed by kLargestTabulated + n; a multiplication costs far less than the
// division by 10^-n it replaces.
constexpr std::array<long double, 2 * kLargestTabulated + 1> kPowersOfTen = PowersOfTen();

// So the estimate below is off by at most 14 roundings, under 0.8 at this
// scale, and within 1 of the exact 18 digits once both are rounded to
// integers; a margin of 4 keeps every decision it makes the exact one.
constexpr uint64_t kMargin = 4;

SignificantDigits CutToFifteen(uint64_t eighteen, int exponent) {
  // Half up on the 18-digit string: the 16th digit alone decides.
  uint64_t kept = eighteen / 1000;
  if (eighteen % 1000 >= 500) ++kept;
  if (kept == kFifteenDigitBound) {
    kept /= 10;
    ++exponent;
  }
  return {kept, exponent};
}

// The 18 digits from one extended multiplication by a tabulated power of ten.
// Usable unless they lie so near the half-way point of the 15-digit cut, or the
// ends of the 18-digit range, that the estimate's error could change the text.
std::optional<DecimalDigits> EstimatedDigits(long double v) {
  // An estimate one too low is met by the second attempt; any other miss leaves
  // the digits out of range and the exact path takes over.
  int scale = 17 - Decompose(v).DecimalExponentEstimate();
  for (int attempt = 0; attempt < 2; ++attempt, --scale) {
    if (scale > kLargestTabulated || -scale > kLargestTabulated) return std::nullopt;
    const long double scaled = v * kPowersOfTen[kLargestTabulated + scale];
    if (scaled >= static_cast<long double>(kEighteenDigitBound)) continue;
    // llrint rounds to nearest, ties to even, in one instruction.
    const auto digits = static_cast<uint64_t>(std::llrint(scaled));
    if (digits < kEighteenDigitLowest + kMargin || digits >= kEighteenDigitBound - kMargin)
      return std::nullopt;
    const uint64_t tail = digits % 1000;
    if (tail + kMargin >= 500 && tail <= 500 + kMargin) return std::nullopt;
    return DecimalDigits{digits, 18 - scale};
  }
  return std::nullopt;
}

}  // namespace

SignificantDigits FifteenDigits(long double v) {
  const std::optional<DecimalDigits> estimate = EstimatedDigits(v);
  const DecimalDigits digits = estimate ? *estimate : EighteenDigits(v);
  return CutToFifteen(digits.digits, digits.exponent);
}

}  // namespace orvantel::detail
