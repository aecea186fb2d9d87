// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The failures of "Calcular", shared by the command's, the window's and the long
// session's suites: each row's field texts and the error box's text, for ","
// as the decimal separator.

#include <ostream>
#include <string_view>
#include <typeinfo>

#include "engine/Errors.h"

namespace orvantel::test {

// The five field texts in the window's order; a field left out holds "1".
struct FieldTexts {
  std::string_view a = "1";
  std::string_view b = "1";
  std::string_view xa = "1";
  std::string_view xb = "1";
  std::string_view p = "1";
};

struct FailureCase {
  const char* name;  // letters and digits only: it names a test
  FieldTexts fields;
  const std::type_info& kind;
  std::string_view box;
};

// A failing row is named by its name, not by its bytes.
inline void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

inline const FailureCase kFailureCases[] = {
    {"EmptyA", {.a = ""}, typeid(EConvertError), "'' is not a valid floating point value."},
    {"LoneMinusInA", {.a = "-"}, typeid(EConvertError), "'-' is not a valid floating point value."},
    {"MinusAfterDigitsInB",
     {.b = "1-"},
     typeid(EConvertError),
     "'1-' is not a valid floating point value."},
    {"OtherDecimalSeparator",
     {.a = "1.5"},
     typeid(EConvertError),
     "'1.5' is not a valid floating point value."},
    {"VulgarFraction",
     {.a = "½"},
     typeid(EConvertError),
     "'½' is not a valid floating point value."},
    {"MarkupQuotedAsText",
     {.b = "<b>"},
     typeid(EConvertError),
     "'<b>' is not a valid floating point value."},
    {"EmptyXa", {.xa = ""}, typeid(EConvertError), "'' is not a valid integer value."},
    {"LoneMinusInXb", {.xb = "-"}, typeid(EConvertError), "'-' is not a valid integer value."},
    {"TrailingBlankInXa",
     {.xa = "5 "},
     typeid(EConvertError),
     "'5 ' is not a valid integer value."},
    {"HexPrefixWithoutDigits",
     {.xa = "$1", .xb = "0x"},
     typeid(EConvertError),
     "'0x' is not a valid integer value."},
    {"EmptyP", {.p = ""}, typeid(EConvertError), "'' is not a valid integer value."},
    // Several bad fields: the first in the order a, b, xa, xb, p is named, and
    // every conversion comes before the expansion.
    {"AIsReadBeforeP",
     {.a = "-", .p = ""},
     typeid(EConvertError),
     "'-' is not a valid floating point value."},
    {"BIsReadBeforeXa",
     {.b = "+", .xa = "", .p = ""},
     typeid(EConvertError),
     "'+' is not a valid floating point value."},
    {"XaIsReadBeforeXb",
     {.xa = "a", .xb = "b", .p = "c"},
     typeid(EConvertError),
     "'a' is not a valid integer value."},
    {"XbIsReadBeforeP",
     {.xb = "b", .p = "c"},
     typeid(EConvertError),
     "'b' is not a valid integer value."},
    {"PIsReadBeforeTheExpansion",
     {.a = "0", .p = "c"},
     typeid(EConvertError),
     "'c' is not a valid integer value."},
    {"PastedFieldsReadInOrder",
     {.a = "-", .xa = "$1", .xb = "x", .p = ""},
     typeid(EConvertError),
     "'-' is not a valid floating point value."},
    {"ZeroA", {.a = "0"}, typeid(EZeroDivide), "Floating point division by zero."},
    {"ZeroBCubed", {.b = "0", .p = "3"}, typeid(EZeroDivide), "Floating point division by zero."},
    {"NegativeZeroBToTheZeroth",
     {.b = "-0", .p = "0"},
     typeid(EZeroDivide),
     "Floating point division by zero."},
    {"CoefficientRowBeyond64Bits",
     {.p = "67"},
     typeid(EInvalidOp),
     "Invalid floating point operation."},
    {"TermBeyondTheDoubleRange",
     {.a = "9999", .p = "78"},
     typeid(EOverflow),
     "Floating point overflow."},
    // Valid in extended precision, beyond double: the rounding fails before the expansion.
    {"ABeyondTheDoubleRange",
     {.a = "1E400", .p = "-1"},
     typeid(EOverflow),
     "Floating point overflow."},
    {"NegativeBBeyondTheDoubleRange",
     {.b = "-2E308", .p = "-1"},
     typeid(EOverflow),
     "Floating point overflow."},
    {"AJustAboveTheLargestDouble",
     {.a = "1,7976931348623159E308", .p = "-1"},
     typeid(EOverflow),
     "Floating point overflow."},
    {"ARoundedBeforeBIsRead",
     {.a = "1E400", .b = "-"},
     typeid(EOverflow),
     "Floating point overflow."},
    {"BRoundedBeforeXaIsRead",
     {.b = "1E400", .xa = ""},
     typeid(EOverflow),
     "Floating point overflow."},
};

}  // namespace orvantel::test
