// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "command/FieldParsing.h"

#include <cstdint>
#include <optional>
#include <string>

#include "command/TextCursor.h"
#include "engine/DecimalValue.h"
#include "engine/Errors.h"

namespace orvantel {

namespace {

EConvertError NotValid(std::string_view text, std::string_view kind) {
  std::string message;
  message.reserve(text.size() + kind.size() + 16);
  message += '\'';
  message += text;
  message += "' is not a valid ";
  message += kind;
  message += " value";
  return EConvertError(std::move(message));
}

// Exponent digits are read only while the exponent so far is below 500, which
// bounds it by 4999; a digit left over makes the end-of-text check fail.
int TakeExponent(detail::TextCursor& in) {
  const bool negative = in.TakeMinus();
  int exponent = 0;
  while (exponent < 500) {
    const std::optional<int> digit = in.TakeDigit(10);
    if (!digit) break;
    exponent = exponent * 10 + *digit;
  }
  return negative ? -exponent : exponent;
}

}  // namespace

Extended ParseFloat(std::string_view text, std::string_view decimalSeparator) {
  detail::TextCursor in(text);
  in.SkipBlanks();
  const bool negative = in.TakeMinus();
  const std::string_view whole = in.TakeDecimalDigits();
  const bool separated = in.Take(decimalSeparator);
  const std::string_view fraction = separated ? in.TakeDecimalDigits() : std::string_view();
  if (whole.empty() && !separated) throw NotValid(text, "floating point");

  const int exponent = in.Take("E") || in.Take("e") ? TakeExponent(in) : 0;
  in.SkipBlanks();
  if (!in.AtEnd()) throw NotValid(text, "floating point");

  std::string digits;
  digits.reserve(whole.size() + fraction.size());
  digits.append(whole).append(fraction);
  std::optional<Extended> value =
      detail::DecimalToExtended(digits, exponent - static_cast<int64_t>(fraction.size()));
  if (!value) throw NotValid(text, "floating point");
  value->negative = negative;
  return *value;
}

int32_t ParseInteger(std::string_view text) {
  detail::TextCursor in(text);
  in.SkipBlanks();
  const bool negative = in.TakeMinus();
  const bool hexadecimal =
      in.Take("$") || in.Take("x") || in.Take("X") || in.Take("0x") || in.Take("0X");
  const int base = hexadecimal ? 16 : 10;
  const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;

  int64_t magnitude = 0;
  bool anyDigit = false;
  while (const std::optional<int> digit = in.TakeDigit(base)) {
    magnitude = magnitude * base + *digit;
    // Stopping here also keeps a long run of digits from overflowing magnitude.
    if (magnitude > limit) throw NotValid(text, "integer");
    anyDigit = true;
  }
  if (!anyDigit || !in.AtEnd()) throw NotValid(text, "integer");
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace orvantel
