#include "BasePower.h"

#include <cmath>

#include "DoubleRounding.h"
#include "Errors.h"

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

// The exact power when it is below 2^53, else 0. Squaring keeps the loop short
// and stops as soon as a needed factor is already too large.
uint64_t ExactPower(uint64_t base, int32_t n) {
  // Both factors stay below 2^53, so their product fits 128 bits.
  unsigned __int128 power = 1;
  unsigned __int128 square = base;
  for (auto rest = static_cast<uint32_t>(n); rest != 0; rest >>= 1) {
    if ((rest & 1u) != 0) {
      power *= square;
      if (power >= kExactLimit) return 0;
    }
    if (rest > 1) {
      square *= square;
      if (square >= kExactLimit) return 0;
    }
  }
  return static_cast<uint64_t>(power);
}

}  // namespace

BasePower::BasePower(double base) noexcept
    : log_(std::log(std::fabs(static_cast<long double>(base)))),
      wholeMagnitude_(WholeMagnitude(base)),
      zero_(base == 0.0),
      negative_(base < 0.0) {}

double BasePower::Raise(int32_t n) const {
  // The logarithm of zero: an error even for n = 0, never 0 or 1.
  if (zero_) throw EZeroDivide();
  const bool negate = negative_ && (n % 2 != 0);
  // Below 2^53 the extended exponential of a whole base is exact, so plain
  // multiplication gives the same bits without its cost.
  if (wholeMagnitude_ != 0 && n >= 0) {
    if (const uint64_t exact = ExactPower(wholeMagnitude_, n); exact != 0) {
      const auto power = static_cast<double>(exact);
      return negate ? -power : power;
    }
  }
  const long double y = static_cast<long double>(n) * log_;
  if (std::isnan(y)) throw EInvalidOp();
  long double power = std::exp(y);
  if (negate) power = -power;
  return RoundToDouble(power);
}

}  // namespace orvantel::detail
