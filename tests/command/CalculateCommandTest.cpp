#include "command/CalculateCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <typeinfo>

#include "command/ErrorText.h"
#include "engine/Errors.h"

namespace orvantel {
namespace {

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

TEST(CalculateResult, ErrorBoxTexts) {
  struct Case {
    CalculateFields fields;
    const std::type_info& kind;
    std::string_view box;
  };
  const Case cases[] = {
      {{"1", "1", "1", "1", ""}, typeid(EConvertError), "'' is not a valid integer value."},
      {{"-", "1", "1", "1", "1"},
       typeid(EConvertError),
       "'-' is not a valid floating point value."},
      {{"1-", "1", "1", "1", "1"},
       typeid(EConvertError),
       "'1-' is not a valid floating point value."},
      {{"1.5", "1", "1", "1", "1"},
       typeid(EConvertError),
       "'1.5' is not a valid floating point value."},
      {{"1", "1", "5 ", "1", "1"}, typeid(EConvertError), "'5 ' is not a valid integer value."},
      {{"0", "1", "1", "1", "1"}, typeid(EZeroDivide), "Floating point division by zero."},
      {{"1", "-0", "1", "1", "0"}, typeid(EZeroDivide), "Floating point division by zero."},
      {{"1", "1", "1", "1", "67"}, typeid(EInvalidOp), "Invalid floating point operation."},
      {{"9999", "1", "1", "1", "78"}, typeid(EOverflow), "Floating point overflow."},
      // Valid in extended, beyond double: the rounding fails before the expansion.
      {{"1E400", "1", "1", "1", "-1"}, typeid(EOverflow), "Floating point overflow."},
      {{"1", "-2E308", "1", "1", "-1"}, typeid(EOverflow), "Floating point overflow."},
      {{"1,7976931348623159E308", "1", "1", "1", "-1"},
       typeid(EOverflow),
       "Floating point overflow."},
      // Several bad fields: the first in the order a, b, xa, xb, p is named, and
      // every conversion comes before the expansion.
      {{"-", "1", "1", "1", ""}, typeid(EConvertError), "'-' is not a valid floating point value."},
      {{"1", "+", "", "1", ""}, typeid(EConvertError), "'+' is not a valid floating point value."},
      {{"1", "1", "a", "b", "c"}, typeid(EConvertError), "'a' is not a valid integer value."},
      {{"1", "1", "1", "b", "c"}, typeid(EConvertError), "'b' is not a valid integer value."},
      {{"0", "1", "1", "1", "c"}, typeid(EConvertError), "'c' is not a valid integer value."},
      {{"1E400", "-", "1", "1", "1"}, typeid(EOverflow), "Floating point overflow."},
      {{"1", "1E400", "", "1", "1"}, typeid(EOverflow), "Floating point overflow."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    try {
      const std::string text = CalculateResult(c.fields, ",");
      ADD_FAILURE() << "returned '" << text << "'";
    } catch (const EError& e) {
      EXPECT_EQ(typeid(e), c.kind);
      EXPECT_EQ(ErrorBoxText(e.Message()), c.box);
    }
  }
}

}  // namespace
}  // namespace orvantel
