// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// ParseInteger on arbitrary bytes, checked against std::from_chars wherever
// the text is a bare (possibly signed, possibly prefixed) run of digits.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "command/FieldParsing.h"
#include "fuzz/FuzzCheck.h"

namespace {

using orvantel::fuzz::Require;

// Empty when the text is rejected, whether for its shape or for its range.
std::optional<int32_t> Parse(std::string_view text) {
  return orvantel::fuzz::ValueUnlessConvertError([&] { return orvantel::ParseInteger(text); },
                                                 orvantel::fuzz::Quoted(text, "integer"));
}

// The outcome for "[+-]?(0x|0X|x|X|$)?<digits>" by an independent route;
// nothing for texts of any other shape.
std::optional<std::optional<int32_t>> Reference(std::string_view text) {
  const bool negative = text.starts_with('-');
  // One sign at most is taken off. A second one stays in the text and is caught below.
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  int base = 10;
  for (const std::string_view prefix : {"0x", "0X", "x", "X", "$"}) {
    if (text.starts_with(prefix)) {
      text.remove_prefix(prefix.size());
      base = 16;
      // Without the break, "0xx1" would lose "0x" and then "x" as well, and pass for the digit 1.
      break;
    }
  }
  // Texts such as "-", "0x" and "$-1" have no bare digits here, so no outcome is predicted for
  // them.
  if (text.empty() || text[0] == '-' || text[0] == '+') return std::nullopt;
  uint64_t magnitude = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  // from_chars reads through all matching digits even when the number overflows, so stopping early
  // means a foreign character and not a large value.
  if (end != text.data() + text.size()) return std::nullopt;
  // The negative side reaches one further: "-$80000000" is -2147483648, while "$80000000" is out
  // of range.
  const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
  // The inner optional is empty: a rejection is predicted, unlike the outer nullopt, which
  // predicts nothing.
  if (error != std::errc() || magnitude > limit) return std::optional<int32_t>();
  // Negated in 64 bits, where 2147483648 still fits before it becomes the lowest int32_t.
  const int64_t signedValue = negative ? -static_cast<int64_t>(magnitude) : magnitude;
  return std::optional<int32_t>(static_cast<int32_t>(signedValue));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = orvantel::fuzz::AsText(data, size);
  const std::optional<int32_t> value = Parse(text);

  // Tests the outer optional only. An expected rejection still enters and is compared with an
  // empty value.
  if (const auto expected = Reference(text)) {
    Require(value == *expected, "agrees with from_chars on bare digits");
  }
  Require(Parse(" " + std::string(text)) == value, "leading blanks change nothing");
  if (value) {
    // Blanks are skipped in front only, unlike in ParseFloat, which takes them on both sides.
    Require(!Parse(std::string(text) + " "), "a trailing blank is rejected");
    Require(Parse(std::to_string(*value)) == value, "the value's own text reads back");
  }
  return 0;
}
