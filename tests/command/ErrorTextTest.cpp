// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "command/ErrorText.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <string_view>

#include "engine/Errors.h"

namespace orvantel {
namespace {

using namespace std::string_view_literals;

TEST(ErrorBoxText, AddsAFullStopAfterCodesAboveIt) {
  struct Case {
    std::string_view message;
    std::string_view expected;
  };
  const Case cases[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"'' is not a valid integer value", "'' is not a valid integer value."},
      {"", ""},
      {"done.", "done."},
      {"a-", "a-"},  // "-" and "," lie just below "."
      {"a,", "a,"},
      {"a ", "a "},
      {"a\n", "a\n"},
      {"a\0"sv, "a\0"sv},
      {"'1'", "'1'"},
      {"a/", "a/."},  // the first code above "."
      // Non-ASCII endings, valid or not, lie above "." as well.
      {"Y\xC2\xB2", "Y\xC2\xB2."},
      {"1,5\xE2\x82", "1,5\xE2\x82."},
      {"\xFF", "\xFF."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(ErrorBoxText(c.message), c.expected);
  }
}

// An escaped error's box text: our own errors whole, NUL bytes and all; any
// other exception by what() it says.
TEST(ErrorBoxText, OfAnEscapedErrorTakesItsWholeMessage) {
  const std::string_view withNul = "'1\0x' is not a valid integer value"sv;
  EXPECT_EQ(ErrorBoxText(EConvertError(std::string(withNul))), std::string(withNul) + ".");
  EXPECT_EQ(ErrorBoxText(EOverflow()), "Floating point overflow.");
  EXPECT_EQ(ErrorBoxText(std::bad_alloc()), std::string(std::bad_alloc().what()) + ".");
}

}  // namespace
}  // namespace orvantel
