// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "win32/TextConversion.h"

#include <gtest/gtest.h>

namespace orvantel::win32 {
namespace {

// Holds the UTF-8 and UTF-16 conversions to exact results. The first test runs a table of pairs
// forward and back; the second feeds in malformed text and expects U+FFFD where the bad unit
// stood.
TEST(TextConversion, CarriesEveryCharacterBothWays) {
  struct Row {
    const char* label;
    std::string utf8;
    std::wstring utf16;
  };
  const Row rows[] = {
      {"empty", "", L""},
      {"ASCII", "'' is not a valid integer value.", L"'' is not a valid integer value."},
      {"Latin", "Potência", L"Pot\u00eancia"},
      {"superscripts", "4X\u00b2 + 9Y\u00b3", L"4X\u00b2 + 9Y\u00b3"},
      {"outside the basic plane, a surrogate pair", "\xf0\x9f\x98\x80", L"\xd83d\xde00"},
      {"NUL inside",
       std::string("1\0"
                   "2",
                   3),
       std::wstring(L"1\0"
                    L"2",
                    3)},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Utf16FromUtf8(row.utf8), row.utf16) << row.label;
    EXPECT_EQ(Utf8FromUtf16(row.utf16), row.utf8) << row.label;
  }
}

TEST(TextConversion, ReplacesWhatIsNotUnicodeText) {
  // The byte 0xFF never occurs in UTF-8, so it alone is replaced and the letters around it
  // survive.
  EXPECT_EQ(Utf16FromUtf8("a\xff"
                          "b"),
            L"a\ufffd"
            L"b");
  // A high surrogate with no low one after it; EF BF BD is U+FFFD in UTF-8.
  EXPECT_EQ(Utf8FromUtf16(std::wstring(L"a\xd800"
                                       L"b")),
            "a\xef\xbf\xbd"
            "b");
}

}  // namespace
}  // namespace orvantel::win32
