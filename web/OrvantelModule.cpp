// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// The page's one way into the command: the five field texts in, the result line
// or the error box's text out, and the key rules of the fields. Nothing thrown
// below may reach JavaScript: the calculation's errors come back as its outcome.
#include <emscripten/bind.h>

#include <string>

#include "command/CalculateCommand.h"
#include "command/FieldRules.h"

namespace orvantel {

namespace {

CalculateOutcome Calculate(const std::string& a, const std::string& b, const std::string& xa,
                           const std::string& xb, const std::string& p,
                           const std::string& decimalSeparator) {
  return OutcomeOf({.a = a, .b = b, .xa = xa, .xb = xb, .p = p}, decimalSeparator);
}

// JavaScript hands over a code point as a plain number.
KeyVerdict JudgeKeyCode(FieldKind kind, unsigned codePoint) { return JudgeKey(kind, codePoint); }

unsigned MaxLength(FieldKind kind) { return static_cast<unsigned>(FieldMaxLength(kind)); }

}  // namespace

EMSCRIPTEN_BINDINGS(orvantel) {
  using namespace emscripten;
  value_object<CalculateOutcome>("CalculateOutcome")
      .field("isError", &CalculateOutcome::isError)
      .field("text", &CalculateOutcome::text);
  enum_<FieldKind>("FieldKind")
      .value("Coefficient", FieldKind::Coefficient)
      .value("Exponent", FieldKind::Exponent);
  enum_<KeyVerdict>("KeyVerdict")
      .value("Accept", KeyVerdict::Accept)
      .value("Discard", KeyVerdict::Discard)
      .value("NextField", KeyVerdict::NextField);
  function("calculate", &Calculate);
  function("judgeKey", &JudgeKeyCode);
  function("fieldMaxLength", &MaxLength);
}

}  // namespace orvantel
