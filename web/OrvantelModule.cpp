// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// The page's one way into the command: the five field texts in, the result line
// or the error box's text out, and the key rules of the fields. Nothing thrown
// below may reach JavaScript: the calculation's errors come back as its outcome.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>

#include "command/CalculateCommand.h"
#include "command/FieldRules.h"

namespace orvantel {

namespace {

using emscripten::val;

// A result line runs to thousands of characters; the browser's own UTF-8
// decoder turns it into a JavaScript string many times faster than embind's
// character-by-character conversion of a std::string.
val JavaScriptString(const std::string& text) {
  static const val decoder = val::global("TextDecoder").new_();
  return decoder.call<val>(
      "decode",
      emscripten::typed_memory_view(text.size(), reinterpret_cast<const uint8_t*>(text.data())));
}

// The outcome as an object { isError, text }, made here: embind's conversion
// of a struct calls into the module once for each field.
val Calculate(const std::string& a, const std::string& b, const std::string& xa,
              const std::string& xb, const std::string& p, const std::string& decimalSeparator) {
  static const val isError("isError");
  static const val text("text");
  const CalculateOutcome outcome =
      OutcomeOf({.a = a, .b = b, .xa = xa, .xb = xb, .p = p}, decimalSeparator);
  val result = val::object();
  result.set(isError, outcome.isError);
  result.set(text, JavaScriptString(outcome.text));
  return result;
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
