// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "engine/Expansion.h"
#include "tests/engine/IntegerText.h"
#include "engine/MonomialText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <typeinfo>

#include "engine/Errors.h"

namespace orvantel {
namespace {

// The arguments follow (a·X^xa + b·Y^xb)^p from left to right, and the default separator is the
// decimal comma.
std::string Expand(double a, int32_t xa, double b, int32_t xb, int32_t p,
                   std::string_view separator = ",") {
  return ExpandBinomial({a, xa, b, xb, p}, separator);
}

TEST(ExpandBinomial, ResultTexts) {
  struct Case {
    double a;
    int32_t xa;
    double b;
    int32_t xb;
    int32_t p;
    const char* expected;
  };
  // A coefficient of 1 is left out before a monomial, but -1 keeps its digit: (X - Y)^3 starts
  // with "X³" and ends with " - 1Y³". A negative first term keeps the space before its minus.
  // Equal monomials are not added up, so "1 + 1" stays two terms. A negative p gives an empty text
  // even when both bases are zero, which is an error for p ≥ 0.
  const Case cases[] = {
      {2, 1, 3, 1, 2, "4X² + 12X.Y + 9Y²"},
      {1, 1, -1, 1, 3, "X³ - 3X².Y + 3X.Y² - 1Y³"},
      {-1, 1, 1, 1, 2, "X² - 2X.Y + Y²"},
      {-2, 1, 1, 1, 1, " - 2X + Y"},
      {2, 0, 3, 1, 2, "4 + 12Y + 9Y²"},
      {7, 1, 5, 1, 0, "1"},
      {1, 1, 1, 1, 0, "1"},
      {1, 2, 1, 3, 2, "X^4 + 2X².Y³ + Y^6"},
      {3, 1, 1, 1, 4, "81X^4 + 108X³.Y + 54X².Y² + 12X.Y³ + Y^4"},
      {1, 1, 1, 1, 5, "X^5 + 5X^4.Y + 10X³.Y² + 10X².Y³ + 5X.Y^4 + Y^5"},
      {1, 1, 1, 1, 1, "X + Y"},
      {1, 0, 1, 0, 1, "1 + 1"},
      {1.5, 1, 1, 1, 2, "2,25X² + 3X.Y + Y²"},
      {1, 1, 1, -1, 1, "X + Y^-1"},
      {1, 1, 1, -1, 2, "X² + 2XY^-1 + Y^-2"},
      {1, -1, 1, 1, 2, "X^-2 + 2X^-1.Y + Y²"},
      {1, 1, 1, 1, -1, ""},
      {0, 1, 0, 1, -5, ""},
      // A power that underflows is a zero term, written with a minus.
      {1e-200, 1, 1, 1, 2, " - 0X² + 2E-200X.Y + Y²"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Expand(c.a, c.xa, c.b, c.xb, c.p), c.expected) << c.expected;
  }
}

TEST(ExpandBinomial, ScientificCoefficientsFromTenTo15) {
  const std::string text = Expand(10, 1, 1, 1, 15);
  // 455·10^12 has fifteen digits and stays positional, while 105·10^13 = 1.05·10^15 has sixteen
  // and turns scientific.
  EXPECT_EQ(text.rfind("1E15X^15 + 1,5E15X^14.Y + 1,05E15X^13.Y² + 455000000000000X^12.Y³ + ", 0),
            0u)
      << text;
  EXPECT_TRUE(text.ends_with(" + 10500X².Y^13 + 150X.Y^14 + Y^15")) << text;
}

TEST(ExpandBinomial, Power24HasExactCoefficients) {
  const std::string text = Expand(1, 1, 1, 1, 24);
  EXPECT_EQ(text.rfind("X^24 + 24X^23.Y + 276X^22.Y² + ", 0), 0u) << text;
  EXPECT_NE(text.find(" + 2704156X^12.Y^12 + "), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with(" + 24X.Y^23 + Y^24")) << text;
}

TEST(ExpandBinomial, SeparatorIsAParameter) {
  EXPECT_EQ(Expand(1.5, 1, 0.5, 1, 2, "."), "2.25X² + 1.5X.Y + 0.25Y²");
  EXPECT_EQ(Expand(1.5, 1, 0.5, 1, 2, ","), "2,25X² + 1,5X.Y + 0,25Y²");
}

TEST(ExpandBinomial, ExponentProductsDoNotOverflow) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // The outer exponents are 2·(2^31 - 1) = 4294967294, too large for the 32-bit type of the
  // inputs.
  EXPECT_EQ(Expand(1, kMax, 1, kMax, 2),
            "X^4294967294 + 2X^2147483647.Y^2147483647 + Y^4294967294");
}

// Which error a bad input reports is decided by the order of the steps of each
// term: power of a, coefficient, power of b, term value.
TEST(ExpandBinomial, FirstFailingStepDecidesTheError) {
  struct Case {
    double a;
    double b;
    int32_t p;
    const std::type_info& error;
  };
  // C(67,33) is about 1.42·10^19, past the signed 64-bit range. In the last two rows, (2·10^11)^28
  // is about 2.7·10^316 and fails before the coefficients grow too large. At i = 30 both C(67,30),
  // about 9.99·10^18, and (2·10^10)^30, about 1.07·10^309, are out of range, so the order of the
  // steps picks the error.
  const Case cases[] = {
      {0, 1, 0, typeid(EZeroDivide)},
      {0, 1, 2, typeid(EZeroDivide)},
      {1, 0, 2, typeid(EZeroDivide)},
      {1, -0.0, 0, typeid(EZeroDivide)},
      {1, 1, 67, typeid(EInvalidOp)},
      {1, 1, 99, typeid(EInvalidOp)},
      {1, 1, std::numeric_limits<int32_t>::max(), typeid(EInvalidOp)},
      {9999, 1, 78, typeid(EOverflow)},       // a's power before the coefficient
      {1, 0, 67, typeid(EZeroDivide)},        // b's power in the first term
      {9999, 0, 78, typeid(EOverflow)},       // a's power before b's
      {1e154, 1e154, 2, typeid(EOverflow)},   // each power fits, their product does not
      {1e-30, 2e11, 67, typeid(EOverflow)},   // b's power leaves the range at i = 28
      {1e-30, 2e10, 67, typeid(EInvalidOp)},  // at i = 30 the coefficient fails first
  };
  for (const Case& c : cases) {
    try {
      const std::string text = Expand(c.a, 1, c.b, 1, c.p);
      ADD_FAILURE() << c.a << " " << c.b << " " << c.p << " gave " << text;
    } catch (const EError& error) {
      // typeid of the caught reference gives the thrown class itself, so an error of a class
      // derived from the expected one would not pass.
      EXPECT_EQ(typeid(error), c.error) << c.a << " " << c.b << " " << c.p << ": " << error.what();
    }
  }
}

// For integer a, b and small p, wherever every term is an integer below 10^15
// the text must be the exact expansion, digit for digit.
TEST(ExpandBinomial, IntegerExpansionsAreExact) {
  auto binomial = [](int p, int i) {
    int64_t c = 1;
    // After each step c is C(p, j), so the division leaves no remainder: p = 4, i = 2 goes 1, 4,
    // 12 / 2 = 6.
    for (int j = 1; j <= i; ++j) c = c * (p - j + 1) / j;
    return c;
  };
  for (int a = -12; a <= 12; ++a) {
    for (int b = -12; b <= 12; ++b) {
      if (a == 0 || b == 0) continue;
      for (int p = 0; p <= 12; ++p) {
        bool positional = true;
        std::string expected;
        for (int i = 0; i <= p; ++i) {
          // The largest magnitude is C(12,6)·12^12, about 8.2·10^15, so int64_t holds each term.
          int64_t term = binomial(p, i);
          for (int j = 0; j < p - i; ++j) term *= a;
          for (int j = 0; j < i; ++j) term *= b;
          positional = positional && term < 1000000000000000 && term > -1000000000000000;
          const std::string monomial = MonomialText(p - i, 2 * i);
          if (term < 0) {
            expected += " - ";
          } else if (i > 0) {
            expected += " + ";
          }
          if (term != 1 || monomial.empty()) expected += std::to_string(term < 0 ? -term : term);
          expected += monomial;
        }
        // With |a| and |b| at least 1 the largest term never shrinks as p grows, so the higher
        // powers of this pair would be ruled out too.
        if (!positional) break;
        ASSERT_EQ(Expand(a, 1, b, 2, p), expected) << a << " " << b << " " << p;
      }
    }
  }
}

TEST(MonomialText, Powers) {
  struct Case {
    int64_t ex;
    int64_t ey;
    const char* expected;
  };
  // The dot between X and Y is dropped before a negative power of Y: "XY^-2", but "X^-3.Y²".
  const Case cases[] = {
      {0, 0, ""},      {1, 0, "X"},        {2, 0, "X²"},          {3, 0, "X³"},
      {4, 0, "X^4"},   {0, 1, "Y"},        {0, 3, "Y³"},          {1, 1, "X.Y"},
      {2, 3, "X².Y³"}, {-1, 0, "X^-1"},    {12, 99, "X^12.Y^99"}, {1, -2, "XY^-2"},
      {0, -2, "Y^-2"}, {-3, 2, "X^-3.Y²"},
  };
  for (const Case& c : cases) EXPECT_EQ(MonomialText(c.ex, c.ey), c.expected);
}

TEST(IntegerText, Values) {
  EXPECT_EQ(IntegerText(0), "0");
  EXPECT_EQ(IntegerText(-5), "-5");
  EXPECT_EQ(IntegerText(4294967294), "4294967294");
  // The minimum has no positive counterpart in int64_t, so its digits can't be had by plain
  // negation.
  EXPECT_EQ(IntegerText(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

}  // namespace
}  // namespace orvantel
