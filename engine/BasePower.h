#pragma once

#include <cstdint>

namespace orvantel::detail {

// Integer powers of one base through exp(n·ln|x|) in extended precision. The
// logarithm is taken once, so a series of powers of the same base costs one
// exponential each and gives exactly the bits of separate SignedPower calls.
class BasePower {
 public:
  explicit BasePower(double base) noexcept;

  // base^n rounded to double. Throws EZeroDivide for a zero base, EOverflow
  // beyond the double range, EInvalidOp when the base is not a number.
  double Raise(int32_t n) const;

 private:
  long double log_;
  uint64_t wholeMagnitude_;
  bool zero_;
  bool negative_;
};

}  // namespace orvantel::detail
