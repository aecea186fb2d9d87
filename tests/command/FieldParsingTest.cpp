// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "command/FieldParsing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "engine/Errors.h"
#include "engine/Extended.h"

namespace orvantel {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kArabicSeparator = "\xD9\xAB";  // U+066B, two bytes in UTF-8

// Returns the message of the EConvertError that the call throws. Any other exception passes
// through and fails the calling test.
template <typename Convert>
std::string ConvertErrorMessage(Convert convert) {
  try {
    convert();
  } catch (const EConvertError& e) {
    return e.Message();
  }
  // Records the failure without ending the test, so the remaining rows still run. The empty text
  // returned then fails the caller's comparison too.
  ADD_FAILURE() << "no EConvertError";
  return {};
}

// Appended rather than "'" + std::string(text): GCC 12 at -O3 takes that sum
// for an overlapping copy (-Wrestrict).
std::string FloatMessage(std::string_view text) {
  // Appending a string_view copies by length, so NUL bytes inside the text reach the expected
  // message.
  return std::string("'").append(text).append("' is not a valid floating point value");
}

std::string IntegerMessage(std::string_view text) {
  return std::string("'").append(text).append("' is not a valid integer value");
}

// An expected value is significand · 2^exponent with the top bit of the significand set. For
// "1e-2", 0xA3D70A3D70A3D70A is about 0.64 · 2^64, and times 2^-70 that is 0.64 / 64 = 0.01.
// Blanks may surround the number, and either side of the separator may lack digits, even both: ","
// is zero.
TEST(ParseFloat, AcceptedTexts) {
  struct Case {
    std::string_view text;
    std::string_view separator;
    Extended expected;
  };
  const Case cases[] = {
      {"1", ",", FromDouble(1.0)},
      {"  -12,5  ", ",", FromDouble(-12.5)},
      {"+0,25", ",", FromDouble(0.25)},
      {",5", ",", FromDouble(0.5)},
      {"7,", ",", FromDouble(7.0)},
      {",", ",", FromDouble(0.0)},
      {"1.5", ".", FromDouble(1.5)},
      {"1\xD9\xAB"
       "5",
       kArabicSeparator, FromDouble(1.5)},
      {"00012", "", FromDouble(12.0)},
      {"1E3", ",", FromDouble(1000.0)},
      {"1e-2", ",", {0xA3D70A3D70A3D70A, -70}},
      {"1E+2", ",", FromDouble(100.0)},
      {"123,45E-2", ",", {0x9E04189374BC6A7F, -63}},
      {"0,001e3", ",", FromDouble(1.0)},
      {",E5", ",", FromDouble(0.0)},
      // "E" with no digits after it, signed or not, adds nothing.
      {"1E", ",", FromDouble(1.0)},
      {"1e+", ",", FromDouble(1.0)},
      {"1E-  ", ",", FromDouble(1.0)},
      // Leading zeros keep the exponent below 500, so every digit is read.
      {"1E0000000000000003", ",", FromDouble(1000.0)},
      {"1E499", ",", {0xC7C265EA160544AC, 1594}},
      {"1E500", ",", {0xF9B2FF649B8695D7, 1597}},
      {"1E4932", ",", {0xD72CB2A95C7EF6CD, 16320}},
      {"0E4999", ",", FromDouble(0.0)},
      {"1E-4999", ",", FromDouble(0.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Extended value = ParseFloat(c.text, c.separator);
    // The parts are compared one at a time, so a failure names the part that differs, and a zero
    // must match in exponent and sign as well.
    EXPECT_EQ(value.significand, c.expected.significand);
    EXPECT_EQ(value.exponent, c.expected.exponent);
    EXPECT_EQ(value.negative, c.expected.negative);
  }
}

// A minus counts even when no digit follows it: "-," is a negative zero.
TEST(ParseFloat, KeepsTheSignOfZero) {
  EXPECT_TRUE(ParseFloat("-,", ",").negative);
  EXPECT_TRUE(ParseFloat("-0", ",").negative);
  EXPECT_FALSE(ParseFloat("0", ",").negative);
}

TEST(ParseFloat, RoundsOnceToExtended) {
  // Exact in extended but not in double.
  EXPECT_EQ(ParseFloat("9007199254740993", ","), FromInteger(9007199254740993));
  // 0.1 repeats the bits 1100 for ever, so the significand is a run of C whose last digit is
  // rounded up to D.
  EXPECT_EQ(ParseFloat("0,1", ","), (Extended{0xCCCCCCCCCCCCCCCD, -67}));
  // The double nearest to 0.1 has only 53 significant bits. A parser going through double would
  // give that value and fail here.
  EXPECT_NE(ParseFloat("0,1", ","), FromDouble(0.1));
  // 1 + 2^-64 is halfway between 1 and the next extended value: ties go to
  // even, and any digit beyond the tie rounds up.
  constexpr std::string_view tie =
      "1,0000000000000000000542101086242752217003726400434970855712890625";
  // The significand of 1 is 2^63, which is even, so the tie goes down to it. The next row adds one
  // more digit and gets 2^63 + 1.
  EXPECT_EQ(ParseFloat(tie, ","), FromInteger(1));
  EXPECT_EQ(ParseFloat(std::string(tie) + "1", ","), (Extended{(uint64_t{1} << 63) + 1, -63}));
}

// The exponent is read digit by digit until it reaches 500: "1E4999" goes 4, 49, 499, 4999 and is
// read whole, then fails on its range. "1E5000" stops at 500 with a 0 left over, which rejects
// even "0E5000". "-99999E4930" is about -1E4935 and so too large, though its written exponent is
// below 4932.
TEST(ParseFloat, RejectedTexts) {
  struct Case {
    std::string_view text;
    std::string_view separator;
  };
  const Case cases[] = {
      {"", ","},
      {"   ", ","},
      {"-", ","},
      {"+", ","},
      {"--1", ","},
      {"+-1", ","},
      {"- 1", ","},
      {"1 2", ","},
      {"1 E3", ","},
      {"E3", ","},
      {"1E3E", ","},
      {"1E3,", ","},
      {"1,5,", ","},
      {"\t1", ","},
      {"1\n", ","},
      {"0x10", ","},
      {"1.5", ","},
      {"1,5", "."},
      {"1,5", ""},
      {"1\xD9\xAB"
       "5",
       ","},
      {"1\xD9", kArabicSeparator},
      // The exponent reaches 500 and the digit after it is left unread.
      {"1E5000", ","},
      {"1E-5000", ","},
      {"1E0005000", ","},
      {"0E5000", ","},
      // Beyond the extended range.
      {"1E4933", ","},
      {"1E4999", ","},
      {"-99999E4930", ","},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The message quotes the text as given, blanks and control characters included.
    EXPECT_EQ(ConvertErrorMessage([&] { ParseFloat(c.text, c.separator); }), FloatMessage(c.text));
  }
}

// The sign comes before the hexadecimal prefix, and leading zeros do not count towards any length
// limit. The lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int.
TEST(ParseInteger, AcceptedTexts) {
  struct Case {
    std::string_view text;
    int32_t expected;
  };
  const Case cases[] = {
      {"0", 0},
      {"-0", 0},
      {"+7", 7},
      {"-7", -7},
      {" 5", 5},
      {"0000000000012", 12},
      {"$F", 15},
      {"x1F", 31},
      {"X1f", 31},
      {"0x10", 16},
      {"0X10", 16},
      {"-$10", -16},
      {"  +0xff", 255},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"$7FFFFFFF", 2147483647},
      {"-$80000000", -2147483647 - 1},
      {"$000000000000000001", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseInteger(c.text), c.expected);
  }
}

// Hexadecimal texts are held to the signed range and do not wrap: "$80000000" is 2147483648, one
// too many, and "$FFFFFFFF" is not -1. A prefix counts only directly after the sign, so "00x1" and
// "0$1" fail.
TEST(ParseInteger, RejectedTexts) {
  const std::string_view cases[] = {
      "",
      " ",
      "-",
      "+",
      "5 ",
      "- 5",
      "\t5",
      "1.0",
      "1,0",
      "1e3",
      "$",
      "x",
      "0x",
      "$-1",
      "$ F",
      "0x1G",
      "00x1",
      "0$1",
      "2147483648",
      "-2147483649",
      "$80000000",
      "-$80000001",
      "$FFFFFFFF",
      "99999999999999999999999999",
      "$FFFFFFFFFFFFFFFFFFFFFFFFF",
  };
  for (const std::string_view text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ConvertErrorMessage([&] { ParseInteger(text); }), IntegerMessage(text));
  }
}

TEST(ConvertError, QuotesTheTextByteForByte) {
  // The sv suffix keeps the NUL bytes, at which a plain C string would end. The broken UTF-8
  // sequences must come back unrepaired.
  const std::string_view texts[] = {"\0"sv, "1\0"sv, "\xFF\xFE-"sv, "\xC3"sv, "1,5\xE2\x82"sv};
  for (const std::string_view text : texts) {
    EXPECT_EQ(ConvertErrorMessage([&] { ParseFloat(text, kArabicSeparator); }), FloatMessage(text));
    EXPECT_EQ(ConvertErrorMessage([&] { ParseInteger(text); }), IntegerMessage(text));
  }
}

}  // namespace
}  // namespace orvantel
