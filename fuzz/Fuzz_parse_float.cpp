// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// ParseFloat on arbitrary bytes. The first byte picks the decimal separator
// ('0' ",", '1' ".", '2' a two-byte one), the rest is the field's text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "command/FieldParsing.h"
#include "engine/Extended.h"
#include "fuzz/FuzzCheck.h"

namespace {

using orvantel::fuzz::Require;

using orvantel::Extended;

// An empty optional stands for a rejected text, so the checks below can compare outcomes as well
// as values.
std::optional<Extended> Parse(std::string_view text, std::string_view separator) {
  return orvantel::fuzz::ValueUnlessConvertError(
      [&] { return orvantel::ParseFloat(text, separator); },
      orvantel::fuzz::Quoted(text, "floating point"));
}

// Two rejections count as equal, a rejection and a value do not. Both sides are known to hold a
// value before either is dereferenced.
bool SameValue(std::optional<Extended> x, std::optional<Extended> y) {
  if (!x || !y) return !x && !y;
  return *x == *y;
}

// Flips the sign of zero too, in line with a parser that keeps the minus of "-0".
Extended Negated(Extended x) {
  x.negative = !x.negative;
  return x;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static constexpr std::string_view kSeparators[] = {",", ".", "\xD9\xAB"};
  // The characters '0', '1' and '2' are 48, 49 and 50, so the remainder gives 0, 1 and 2. Any
  // other byte also lands on a separator.
  const std::string_view separator = kSeparators[data[0] % 3];
  const std::string_view text = orvantel::fuzz::AsText(data + 1, size - 1);

  const std::optional<Extended> value = Parse(text, separator);
  // Zero has no leading one bit to shift to the top, so it is exempt.
  Require(!value || value->IsZero() || (value->significand >> 63) != 0,
          "a parsed value is normalised");
  Require(SameValue(Parse(" " + std::string(text) + "  ", separator), value),
          "blanks around the text change nothing");
  // A minus may only be put before a digit or the separator. Before a blank or another sign it
  // would make "- 1" or "--1", which are rejected whatever the rest says.
  const bool unsigned_start =
      !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text.starts_with(separator));
  if (value && unsigned_start) {
    Require(SameValue(Parse("-" + std::string(text), separator), Negated(*value)),
            "a leading minus negates the value");
  }
  return 0;
}
