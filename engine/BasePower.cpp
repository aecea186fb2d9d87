// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "engine/BasePower.h"

#include <cmath>

#include "engine/Errors.h"
#include "engine/ExtendedMath.h"

namespace orvantel::detail {

namespace {

constexpr uint64_t kExactLimit = uint64_t{1} << 53;

// |base| when it is a whole number whose powers can be exact doubles, else 0.
uint64_t WholeMagnitude(double base) {
  const double magnitude = std::fabs(base);
  if (!(magnitude >= 1) || magnitude >= static_cast<double>(kExactLimit)) return 0;
  if (magnitude != std::floor(magnitude)) return 0;
  return static_cast<uint64_t>(magnitude);
}

// ln|y| beyond this leaves the double range on either side whatever its digits.
constexpr int kExpLeadingLimit = 10;  // |y| ≥ 1024

}  // namespace

BasePower::BasePower(double base, int32_t highest) noexcept
    : zero_(base == 0.0),
      notANumber_(std::isnan(base)),
      infinite_(std::isinf(base)),
      unit_(std::fabs(base) == 1.0),
      negative_(base < 0.0) {
  if (std::isfinite(base) && !zero_ && !unit_) log_ = Log(std::fabs(base));
  const uint64_t whole = WholeMagnitude(base);
  if (whole < 2) return;
  for (uint64_t power = 1; exactCount_ <= highest;) {
    exactPowers_[exactCount_++] = static_cast<double>(power);
    if (power > (kExactLimit - 1) / whole) break;  // the next power reaches 2^53
    power *= whole;
  }
}

double BasePower::Raise(int32_t n) const {
  // The logarithm of zero: an error even for n = 0, never 0 or 1.
  if (zero_) throw EZeroDivide();
  if (notANumber_) throw EInvalidOp();
  const bool negate = negative_ && (n % 2 != 0);
  if (infinite_) {
    // n · ln ∞: ∞ · 0 is undefined, e^∞ overflows and e^-∞ is zero.
    if (n == 0) throw EInvalidOp();
    if (n > 0) throw EOverflow();
    return negate ? -0.0 : 0.0;
  }
  if (unit_) return negate ? -1.0 : 1.0;
  if (n >= 0 && n < exactCount_) return negate ? -exactPowers_[n] : exactPowers_[n];
  const Extended y = Multiply(FromInteger(n), log_);
  if (!y.IsZero() && y.LeadingExponent() >= kExpLeadingLimit) {
    if (!y.negative) throw EOverflow();
    return negate ? -0.0 : 0.0;
  }
  Extended power = Exp(y);
  power.negative = negate;
  return RoundToDouble(power);
}

}  // namespace orvantel::detail
