#pragma once

#include <string>
#include <string_view>

namespace orvantel {

// The five entry field texts of the window, as typed.
struct CalculateFields {
  std::string_view a;
  std::string_view b;
  std::string_view xa;
  std::string_view xb;
  std::string_view p;
};

// What the "Calcular" button does between reading the fields and writing the
// result: converts a, b, xa, xb, p in that order and expands the power. The first
// failing step throws (EConvertError, EZeroDivide, EOverflow or EInvalidOp).
std::string CalculateResult(const CalculateFields& fields, std::string_view decimalSeparator);

}  // namespace orvantel
