// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// The whole command on arbitrary bytes: the input holds the five field texts
// a, b, xa, xb, p separated by line breaks (p takes the rest).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "command/CalculateCommand.h"
#include "command/FieldParsing.h"
#include "engine/Errors.h"
#include "fuzz/FuzzCheck.h"

namespace {

using orvantel::fuzz::Quoted;
using orvantel::fuzz::Require;

constexpr std::string_view kSeparator = ",";

// Only what the engine writes: digits, the letters, signs, ".", the separator,
// "E", "^", blanks and the superscripts two and three.
bool IsResultText(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, 2) == "\xC2\xB2" || text.substr(i, 2) == "\xC2\xB3") {
      ++i;
    } else if (std::string_view("0123456789XY+-.,E^ ").find(text[i]) == std::string_view::npos) {
      return false;
    }
  }
  return true;
}

std::array<std::string_view, 5> CutFields(std::string_view input) {
  std::array<std::string_view, 5> fields;
  for (size_t i = 0; i < 4; ++i) {
    const size_t end = std::min(input.find('\n'), input.size());
    fields[i] = input.substr(0, end);
    input.remove_prefix(std::min(end + 1, input.size()));
  }
  fields[4] = input;
  return fields;
}

// A conversion error names one of the fields, byte for byte, as a float for a
// and b or an integer for the exponents and the power.
bool QuotesAField(const std::string& message, const std::array<std::string_view, 5>& fields) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (message == Quoted(fields[i], i < 2 ? "floating point" : "integer")) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::array<std::string_view, 5> fields = CutFields(orvantel::fuzz::AsText(data, size));
  const orvantel::CalculateFields command{fields[0], fields[1], fields[2], fields[3], fields[4]};
  // Any exception outside the error family escapes and is a finding.
  std::string text;
  try {
    text = orvantel::CalculateResult(command, kSeparator);
  } catch (const orvantel::EConvertError& e) {
    Require(QuotesAField(e.Message(), fields), "a conversion error quotes a field whole");
    return 0;
  } catch (const orvantel::EError& e) {
    Require(typeid(e) == typeid(orvantel::EZeroDivide) ||
                typeid(e) == typeid(orvantel::EOverflow) ||
                typeid(e) == typeid(orvantel::EInvalidOp),
            "the command throws only the four errors");
    return 0;
  }
  Require(IsResultText(text), "the result holds only result characters");
  // A result means that every field converted, so this reading of p cannot throw.
  Require(text.empty() == (orvantel::ParseInteger(fields[4]) < 0),
          "the result is empty exactly for p < 0");
  return 0;
}
