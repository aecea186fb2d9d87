#include "engine/BasePower.h"

#include <cmath>

#include "engine/DoubleRounding.h"
#include "engine/Errors.h"

namespace orvantel::detail {

namespace {

constexpr uint64_t kExactLimit = uint64_t{1} << 53;

// |base| when it is a whole number whose powers can be exact doubles, else 0.
uint64_t WholeMagnitude(double base) {
  const double magnitude = std::fabs(base);
  if (magnitude < 1 || magnitude >= static_cast<double>(kExactLimit)) return 0;
  if (magnitude != std::floor(magnitude)) return 0;
  return static_cast<uint64_t>(magnitude);
}

}  // namespace

BasePower::BasePower(double base, int32_t highest) noexcept
    : unit_(std::fabs(base) == 1.0),
      log_(std::log(std::fabs(static_cast<long double>(base)))),
      zero_(base == 0.0),
      negative_(base < 0.0) {
  const uint64_t whole = WholeMagnitude(base);
  if (whole < 2) return;
  // Both factors stay below 2^53, so the product fits 128 bits.
  for (unsigned __int128 power = 1; power < kExactLimit && exactCount_ <= highest; power *= whole) {
    exactPowers_[exactCount_++] = static_cast<double>(static_cast<uint64_t>(power));
  }
}

double BasePower::Raise(int32_t n) const {
  // The logarithm of zero: an error even for n = 0, never 0 or 1.
  if (zero_) throw EZeroDivide();
  const bool negate = negative_ && (n % 2 != 0);
  if (unit_) return negate ? -1.0 : 1.0;
  if (n >= 0 && n < exactCount_) return negate ? -exactPowers_[n] : exactPowers_[n];
  const long double y = static_cast<long double>(n) * log_;
  if (std::isnan(y)) throw EInvalidOp();
  long double power = std::exp(y);
  if (negate) power = -power;
  return RoundToDouble(power);
}

}  // namespace orvantel::detail
