// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "command/CalculateCommand.h"

#include <cstdint>
#include <exception>

#include "command/ErrorText.h"
#include "command/FieldParsing.h"
#include "engine/Expansion.h"
#include "engine/Extended.h"

namespace orvantel {

std::string CalculateResult(const CalculateFields& fields, std::string_view decimalSeparator) {
  // One statement per field, in the window's order: the first bad field, or a
  // coefficient beyond the double range, is the one the error names.
  const double a = RoundToDouble(ParseFloat(fields.a, decimalSeparator));
  const double b = RoundToDouble(ParseFloat(fields.b, decimalSeparator));
  const int32_t xa = ParseInteger(fields.xa);
  const int32_t xb = ParseInteger(fields.xb);
  const int32_t p = ParseInteger(fields.p);
  return ExpandBinomial({.a = a, .xa = xa, .b = b, .xb = xb, .p = p}, decimalSeparator);
}

CalculateOutcome OutcomeOf(const CalculateFields& fields, std::string_view decimalSeparator) {
  try {
    return {.text = CalculateResult(fields, decimalSeparator)};
  } catch (const std::exception& error) {  // EError, and bad_alloc as a last resort
    return {.isError = true, .text = ErrorBoxText(error)};
  }
}

}  // namespace orvantel
