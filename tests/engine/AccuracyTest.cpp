// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// The 15 digits of each term against the exact integer expansion, over a seeded
// sample of the inputs the window can deliver. Below 2^53 every term must be
// exactly rounded; above, the double a term is held in can round the other way
// at the 15th digit, and the share of such terms must not grow.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Expansion.h"
#include "tests/engine/ExactTerms.h"

namespace orvantel {
namespace {

struct Tally {
  int terms = 0;
  int aboveLimit = 0;
  int differing = 0;
};

// A whole a or b of up to four characters: one to four digits, equally often,
// and a minus on one in four of those with room for it.
int DrawCoefficient(std::mt19937_64& random) {
  static constexpr int kLowest[] = {1, 10, 100, 1000, 10000};
  const int digits = std::uniform_int_distribution<int>(1, 4)(random);
  const int magnitude =
      std::uniform_int_distribution<int>(kLowest[digits - 1], kLowest[digits] - 1)(random);
  const bool negative = digits < 4 && std::uniform_int_distribution<int>(0, 3)(random) == 0;
  return negative ? -magnitude : magnitude;
}

// Whole a and b of up to four characters, p up to 66 (from 67 on every
// expansion fails), drawn with a fixed seed.
Tally MeasureSample(uint64_t seed, int inputs) {
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<int> power(0, 66);
  Tally tally;
  for (int n = 0; n < inputs; ++n) {
    const int a = DrawCoefficient(random);
    const int b = DrawCoefficient(random);
    const int p = power(random);
    const std::vector<exact::Term> terms =
        exact::SplitTerms(ExpandBinomial({double(a), 1, double(b), 1, p}, ","));
    EXPECT_EQ(terms.size(), static_cast<size_t>(p) + 1) << a << " " << b << " " << p;
    if (terms.size() != static_cast<size_t>(p) + 1) continue;

    const std::vector<exact::ExactTerm> expected = exact::ExactTerms(a, b, p);
    for (int i = 0; i <= p; ++i) {
      const bool same =
          terms[i].negative == expected[i].negative && terms[i].coefficient == expected[i].rounded;
      ++tally.terms;
      if (!expected[i].belowTwoTo53) ++tally.aboveLimit;
      if (!same) ++tally.differing;
      if (expected[i].belowTwoTo53) {
        EXPECT_TRUE(same) << "(" << a << "X + " << b << "Y)^" << p << " term " << i << ": exact "
                          << expected[i].rounded.digits << "E" << expected[i].rounded.exponent
                          << ", written " << terms[i].coefficient.digits << "E"
                          << terms[i].coefficient.exponent;
      }
    }
  }
  return tally;
}

TEST(Accuracy, FifteenDigitsOfWholeExpansions) {
  constexpr uint64_t kSeed = 20261222;
  constexpr int kInputs = 3000;
  const Tally tally = MeasureSample(kSeed, kInputs);
  std::cout << "seed " << kSeed << ", " << kInputs << " expansions: " << tally.terms << " terms, "
            << tally.aboveLimit << " above 2^53, " << tally.differing
            << " differ from the exactly rounded digits (" << 100.0 * tally.differing / tally.terms
            << " % of all terms, " << 100.0 * tally.differing / tally.aboveLimit
            << " % of those above 2^53)\n";
  // What the engine on x87 long double gave on this sample: 2.08 % of all
  // terms, none below 2^53.
  constexpr int kDifferingOnX87 = 2115;
  EXPECT_LE(tally.differing, kDifferingOnX87);
}

}  // namespace
}  // namespace orvantel
