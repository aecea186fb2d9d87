#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Extended.h"

namespace orvantel {

// The five numbers of (a·X^xa + b·Y^xb)^p.
struct ExpansionInput {
  double a;
  int32_t xa;
  double b;
  int32_t xb;
  int32_t p;
};

// The expanded sum as one line of UTF-8 text, e.g. "4X² + 12X.Y + 9Y²"; empty for
// p < 0. Throws EZeroDivide, EOverflow or EInvalidOp; no partial text escapes.
std::string ExpandBinomial(const ExpansionInput& input, std::string_view decimalSeparator);

// The letters of one term: "X", "X²", "X³", "X^n", the same for Y, with "." between
// an X part and a positive power of Y.
std::string MonomialText(int64_t ex, int64_t ey);

// v with 15 significant digits: positional from 10^-4 up to below 10^15,
// scientific ("1,5E15", "1E-5") otherwise, no grouping. v lies within the
// 80-bit format's range, as every value of the engine does.
std::string FormatCoefficient(detail::Extended v, std::string_view decimalSeparator);

// Plain decimal digits, "-" first when negative.
std::string IntegerText(int64_t n);

}  // namespace orvantel
