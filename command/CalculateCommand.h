// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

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

// What a calculation shows: the result line, or the error box's text with its
// full stop.
struct CalculateOutcome {
  bool isError = false;
  std::string text;
};

// CalculateResult with its error caught and worded for the box, for callers
// that show the outcome themselves (the web page, the golden table) rather than
// letting the error leave a handler.
CalculateOutcome OutcomeOf(const CalculateFields& fields, std::string_view decimalSeparator);

}  // namespace orvantel
