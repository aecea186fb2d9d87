// The page's one way into the command: the five field texts in, the result line
// or the error box's text out, and the key rules of the fields. Nothing thrown
// below may reach JavaScript, so every call catches here.
#include <emscripten/bind.h>

#include <exception>
#include <string>

#include "command/CalculateCommand.h"
#include "command/ErrorText.h"
#include "command/FieldRules.h"

namespace orvantel {

namespace {

struct CalculateOutcome {
  bool isError = false;
  std::string text;  // the result line, or the error box's text with its full stop
};

CalculateOutcome Calculate(const std::string& a, const std::string& b, const std::string& xa,
                           const std::string& xb, const std::string& p,
                           const std::string& decimalSeparator) {
  try {
    return {.text =
                CalculateResult({.a = a, .b = b, .xa = xa, .xb = xb, .p = p}, decimalSeparator)};
  } catch (const std::exception& error) {  // EError, and bad_alloc as a last resort
    return {.isError = true, .text = ErrorBoxText(error)};
  }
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
