// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// The page's one way into the command: the five field texts in, the result line
// or the error box's text out, the key rules of the fields, and the rule that
// fits a field's font to its width. Nothing thrown
// below may reach JavaScript: the calculation's errors come back as its outcome.
//
// The calculation skips embind, whose generic invoker and six string copies
// cost more than a small power's whole expansion: module_calculate.js writes
// the texts into one buffer here and reads the outcome back, its text in
// pieces, runs of ASCII and runs of other characters in turn. V8 makes a
// string of ASCII bytes several times faster than of any other UTF-8, and a
// result line has few other characters (its ² and ³).
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "command/CalculateCommand.h"
#include "command/FieldRules.h"
#include "command/FittedFontSize.h"

namespace orvantel {

namespace {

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
  // A result line with "," or "." as separator has at most nine.
  constexpr size_t kTypicalPieces = 9;
  ends.reserve(kTypicalPieces);
  for (size_t at = 0; at < text.size();) {
    at = AsciiRunEnd(text, at);
    ends.push_back(static_cast<uint32_t>(at));
    if (at == text.size()) break;
    while (at < text.size() && static_cast<unsigned char>(text[at]) >= kFirstNonAscii) ++at;
    ends.push_back(static_cast<uint32_t>(at));
  }
  return ends;
}

// The six field texts, one after the other, as module_calculate.js writes them.
std::string fieldBytes;

// The last outcome, as module_calculate.js reads it after the call: kept here
// until the next one (the script makes its text's other runs spaces as it reads).
CalculateOutcome outcome;
std::vector<uint32_t> pieceEnds;
// Four 32-bit words, which the script reads by their place.
struct HandOver {
  uint32_t isError;
  const char* text;
  const uint32_t* ends;
  uint32_t pieces;
} handOver;
static_assert(sizeof(HandOver) == 4 * sizeof(uint32_t));

// JavaScript hands over a code point as a plain number.
KeyVerdict JudgeKeyCode(FieldKind kind, unsigned codePoint) { return JudgeKey(kind, codePoint); }

unsigned MaxLength(FieldKind kind) { return static_cast<unsigned>(FieldMaxLength(kind)); }

// The rule with the page's measure: measure(pixelSize, text) gives the text's
// width in pixels, as a canvas draws it in the field's family.
int FittedSize(FieldKind kind, int designedPixelSize, double room, emscripten::val measure) {
  return FittedPixelSize(kind, designedPixelSize, room,
                         [&measure](int pixelSize, std::string_view text) {
                           return measure(pixelSize, std::string(text)).as<double>();
                         });
}

}  // namespace

// Room for `size` bytes of field texts, for JavaScript to fill.
extern "C" EMSCRIPTEN_KEEPALIVE char* orvantel_field_bytes(size_t size) {
  fieldBytes.resize(size);
  return fieldBytes.data();
}

// The calculation of the fields whose lengths in bytes are given, in the order
// a, b, xa, xb, p and the decimal separator.
extern "C" EMSCRIPTEN_KEEPALIVE const HandOver* orvantel_calculate(size_t a, size_t b, size_t xa,
                                                                   size_t xb, size_t p,
                                                                   size_t separator) {
  std::string_view rest = fieldBytes;
  auto next = [&rest](size_t length) {
    const std::string_view field = rest.substr(0, length);
    rest.remove_prefix(field.size());
    return field;
  };
  CalculateFields fields;
  fields.a = next(a);
  fields.b = next(b);
  fields.xa = next(xa);
  fields.xb = next(xb);
  fields.p = next(p);
  outcome = OutcomeOf(fields, next(separator));
  pieceEnds = PieceEnds(outcome.text);
  handOver = {outcome.isError, outcome.text.data(), pieceEnds.data(),
              static_cast<uint32_t>(pieceEnds.size())};
  return &handOver;
}

EMSCRIPTEN_BINDINGS(orvantel) {
  using namespace emscripten;
  // The names the page's form module gives the entry fields' kinds
  // (form/write_page.py).
  enum_<FieldKind>("FieldKind")
      .value("Coefficient", FieldKind::Coefficient)
      .value("Exponent", FieldKind::Exponent);
  enum_<KeyVerdict>("KeyVerdict")
      .value("Accept", KeyVerdict::Accept)
      .value("Discard", KeyVerdict::Discard)
      .value("NextField", KeyVerdict::NextField);
  function("judgeKey", &JudgeKeyCode);
  function("fieldMaxLength", &MaxLength);
  function("fittedPixelSize", &FittedSize);
}

}  // namespace orvantel
