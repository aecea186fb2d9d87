// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "command/CalculateCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <typeinfo>

#include "command/ErrorText.h"
#include "engine/Errors.h"
#include "tests/shared/FailureCases.h"

namespace orvantel {
namespace {

// The fields stand in the order a, b, xa, xb, p, so the second row is (2X + 3Y)^2: 2² = 4, 2·2·3 =
// 12 and 3² = 9. A negative first term keeps its blank, minus, blank, and a power of -1 gives an
// empty text without an error.
TEST(CalculateResult, ResultTexts) {
  struct Case {
    CalculateFields fields;
    std::string_view separator;
    std::string_view expected;
  };
  const Case cases[] = {
      {{"1", "1", "1", "1", "1"}, ",", "X + Y"},
      {{"2", "3", "1", "1", "2"}, ",", "4X² + 12X.Y + 9Y²"},
      {{"3", "1", "1", "1", "4"}, ",", "81X^4 + 108X³.Y + 54X².Y² + 12X.Y³ + Y^4"},
      {{"-2", "1", "1", "1", "1"}, ",", " - 2X + Y"},
      {{"1", "1", "1", "1", "-1"}, ",", ""},
      {{"1,5", "1", "1", "1", "2"}, ",", "2,25X² + 3X.Y + Y²"},
      {{"1.5", "1", "1", "1", "2"}, ".", "2.25X² + 3X.Y + Y²"},
      // Pasted forms: blanks before and after a float, signs, hexadecimal exponents.
      {{" 2 ", "+3", "$1", "0x1", "x2"}, ",", "4X² + 12X.Y + 9Y²"},
      {{"1E0", "1", "$2", "0X3", "2"}, ",", "X^4 + 2X².Y³ + Y^6"},
      {{"1", "1", "2147483647", "-2147483648", "1"}, ",", "X^2147483647 + Y^-2147483648"},
      // Above the largest double in extended, but rounding to it.
      {{"1,7976931348623158E308", "1", "1", "1", "1"}, ",", "1,79769313486232E308X + Y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(CalculateResult(c.fields, c.separator), c.expected);
  }
}

// One test for each row of the shared failure table, so a failing row is reported under its own
// name.
class CalculateResultFails : public ::testing::TestWithParam<test::FailureCase> {};

TEST_P(CalculateResultFails, WithTheErrorAndBoxTextOfTheFirstFailingStep) {
  const test::FailureCase& c = GetParam();
  // The table has its own field type, so the texts are copied over one by one. The order must
  // match that of CalculateFields, as all five are texts and a swap would still compile.
  const CalculateFields fields{c.fields.a, c.fields.b, c.fields.xa, c.fields.xb, c.fields.p};
  try {
    const std::string text = CalculateResult(fields, ",");
    // Reached only when nothing was thrown. The returned text is shown to tell which step let the
    // input through.
    ADD_FAILURE() << "returned '" << text << "'";
  } catch (const EError& e) {
    // The handler takes the base class, so the exact error type has to be compared separately.
    EXPECT_EQ(typeid(e), c.kind);
    EXPECT_EQ(ErrorBoxText(e.Message()), c.box);
  }
}

// The row's name becomes part of the test's name, so it must be unique and made of characters
// GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(FailureCases, CalculateResultFails,
                         ::testing::ValuesIn(test::kFailureCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace orvantel
