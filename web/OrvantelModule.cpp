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
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "command/CalculateCommand.h"
#include "command/FieldRules.h"

// The outcome as JavaScript receives it, { isError, text }, made in one call
// out of the module: the result line runs to thousands of characters, and the
// browser's own UTF-8 decoder reads it from the module's memory many times
// faster than embind converts a std::string, character by character. V8 makes
// a string of ASCII bytes several times faster than of any other UTF-8, so
// the text goes over in pieces, runs of ASCII and runs of other characters in
// turn (a result line has at most four of those, its ² and ³); `ends` holds
// where each piece ends.
EM_JS(emscripten::EM_VAL, MakeOutcome,
      (bool isError, const char* text, const uint32_t* ends, size_t pieces), {
        let decoded = "";
        let start = text;
        for (let piece = 0; piece < pieces; ++piece) {
          const end = text + HEAPU32[(ends >> 2) + piece];
          decoded += piece % 2 == 0 ? UTF8Decoder.decode(HEAPU8.subarray(start, end))
                                    : UTF8ArrayToString(HEAPU8, start, end - start);
          start = end;
        }
        return Emval.toHandle({isError : !!isError, text : decoded});
      });

namespace orvantel {

namespace {

using emscripten::val;

constexpr unsigned char kFirstNonAscii = 0x80;

// The end of the run of ASCII bytes from `from` on, eight bytes at a time.
size_t AsciiRunEnd(std::string_view text, size_t from) {
  constexpr uint64_t kHighBits = 0x8080808080808080;
  for (; from + sizeof(uint64_t) <= text.size(); from += sizeof(uint64_t)) {
    uint64_t word;
    std::memcpy(&word, text.data() + from, sizeof word);
    if ((word & kHighBits) != 0) break;
  }
  while (from < text.size() && static_cast<unsigned char>(text[from]) < kFirstNonAscii) ++from;
  return from;
}

// Where the text's pieces end: a run of ASCII (perhaps empty), a run of other
// bytes, and so on, the last piece ending with the text.
std::vector<uint32_t> PieceEnds(std::string_view text) {
  std::vector<uint32_t> ends;
  for (size_t at = 0; at < text.size();) {
    at = AsciiRunEnd(text, at);
    ends.push_back(static_cast<uint32_t>(at));
    if (at == text.size()) break;
    while (at < text.size() && static_cast<unsigned char>(text[at]) >= kFirstNonAscii) ++at;
    ends.push_back(static_cast<uint32_t>(at));
  }
  return ends;
}

val Calculate(const std::string& a, const std::string& b, const std::string& xa,
              const std::string& xb, const std::string& p, const std::string& decimalSeparator) {
  const CalculateOutcome outcome =
      OutcomeOf({.a = a, .b = b, .xa = xa, .xb = xb, .p = p}, decimalSeparator);
  const std::vector<uint32_t> ends = PieceEnds(outcome.text);
  return val::take_ownership(
      MakeOutcome(outcome.isError, outcome.text.data(), ends.data(), ends.size()));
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
