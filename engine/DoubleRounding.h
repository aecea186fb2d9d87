#pragma once

#include <cmath>

#include "engine/Errors.h"

namespace orvantel::detail {

// Rounds an extended value to double; leaving the double range is an error
// rather than an infinity that would later print as digits.
inline double RoundToDouble(long double value) {
  const double rounded = static_cast<double>(value);
  if (std::isinf(rounded)) throw EOverflow();
  return rounded;
}

}  // namespace orvantel::detail
