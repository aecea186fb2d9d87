#include "BasePower.h"

#include <cmath>

#include "DoubleRounding.h"
#include "Errors.h"

namespace orvantel::detail {

BasePower::BasePower(double base) noexcept
    : log_(std::log(std::fabs(static_cast<long double>(base)))),
      zero_(base == 0.0),
      negative_(base < 0.0) {}

double BasePower::Raise(int32_t n) const {
  // The logarithm of zero: an error even for n = 0, never 0 or 1.
  if (zero_) throw EZeroDivide();
  const long double y = static_cast<long double>(n) * log_;
  if (std::isnan(y)) throw EInvalidOp();
  long double power = std::exp(y);
  if (negative_ && (n % 2 != 0)) power = -power;
  return RoundToDouble(power);
}

}  // namespace orvantel::detail
