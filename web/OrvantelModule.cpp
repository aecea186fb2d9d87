// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// The page's one way into the command: the five field texts in, the result line
// or the error box's text out, and the key rules of the fields. Nothing thrown
// below may reach JavaScript: the calculation's errors come back as its outcome.
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>

#include "command/CalculateCommand.h"
#include "command/FieldRules.h"

// The outcome as JavaScript receives it, { isError, text }, made in one call
// out of the module: the result line runs to thousands of characters, and the
// browser's own UTF-8 decoder reads it from the module's memory many times
// faster than embind converts a std::string, character by character.
EM_JS(emscripten::EM_VAL, MakeOutcome, (bool isError, const char* text, size_t size), {
  return Emval.toHandle(
      {isError : !!isError, text : UTF8Decoder.decode(HEAPU8.subarray(text, text + size))});
});

namespace orvantel {

namespace {

using emscripten::val;

val Calculate(const std::string& a, const std::string& b, const std::string& xa,
              const std::string& xb, const std::string& p, const std::string& decimalSeparator) {
  const CalculateOutcome outcome =
      OutcomeOf({.a = a, .b = b, .xa = xa, .xb = xb, .p = p}, decimalSeparator);
  return val::take_ownership(
      MakeOutcome(outcome.isError, outcome.text.data(), outcome.text.size()));
}

// JavaScript hands over a code point as a plain number.
KeyVerdict JudgeKeyCode(FieldKind kind, unsigned codePoint) { return JudgeKey(kind, codePoint); }

unsigned MaxLength(FieldKind kind) { return static_cast<unsigned>(FieldMaxLength(kind)); }

}  // namespace

EMSCRIPTEN_BINDINGS(orvantel) {
  using namespace emscripten;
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
