// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "tests/engine/StandaloneKernels.h"

#include <algorithm>
#include <cmath>

#include "engine/BasePower.h"
#include "engine/BinomialRow.h"
#include "engine/Errors.h"

namespace orvantel {

double Factorial(int32_t n) {
  double product = 1.0;
  for (int32_t m = n; m >= 1; --m) {
    product *= m;
    if (std::isinf(product)) throw EOverflow();
  }
  return product;
}

int64_t BinomialCoefficient(int32_t n, int32_t k) {
  if (k < 0 || k > n) return 0;
  // The row rises monotonically up to its middle, so walking to the nearer end
  // fails exactly when the coefficient itself does not fit.
  const int32_t steps = std::min(k, n - k);
  detail::BinomialRow row(n);
  for (int32_t j = 0; j < steps; ++j) row.Advance();
  return row.Value();
}

double SignedPower(int32_t n, double x) { return detail::BasePower(x, n).Raise(n); }

}  // namespace orvantel
