// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

}  // namespace orvantel
