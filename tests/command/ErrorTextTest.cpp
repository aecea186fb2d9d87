#include "command/ErrorText.h"

#include <gtest/gtest.h>

#include <string_view>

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

}  // namespace
}  // namespace orvantel
