// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// The engine's digits against the exact expansion of (a·X + b·Y)^p for whole a
// and b of up to four characters and p up to 66: every term below 2^53 exactly
// rounded, every other term within one unit of its 15th digit, every sign right.
// Input: a and b as two bytes each, p as one byte.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Expansion.h"
#include "fuzz/FuzzCheck.h"
#include "tests/engine/ExactTerms.h"

namespace {

using orvantel::exact::Digits;
using orvantel::fuzz::Require;

// Nonzero, from -999 to 9999 as the window's four characters allow.
int Coefficient(uint8_t high, uint8_t low) {
  const int value = (high << 8 | low) % 10999 - 999;
  return value == 0 ? 1 : value;
}

// The first 15 digits as an integer, and the power of ten of the place after the
// first digit.
int64_t FifteenDigitInteger(const Digits& d) {
  std::string digits = d.digits;
  digits.resize(15, '0');
  return std::stoll(digits);
}

bool WithinOneUnit(const Digits& written, const Digits& exact) {
  const int64_t w = FifteenDigitInteger(written);
  const int64_t e = FifteenDigitInteger(exact);
  if (written.exponent == exact.exponent) return w - e <= 1 && e - w <= 1;
  // Across a power of ten: 999999999999999 one place below 100000000000000.
  constexpr int64_t kLowest = 100000000000000;
  constexpr int64_t kHighest = 999999999999999;
  if (written.exponent == exact.exponent + 1) return w == kLowest && e == kHighest;
  if (exact.exponent == written.exponent + 1) return e == kLowest && w == kHighest;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 5) return 0;
  const int a = Coefficient(data[0], data[1]);
  const int b = Coefficient(data[2], data[3]);
  const int p = data[4] % 67;
  const std::string text =
      orvantel::ExpandBinomial({static_cast<double>(a), 1, static_cast<double>(b), 1, p}, ",");
  const std::vector<orvantel::exact::Term> written = orvantel::exact::SplitTerms(text);
  const std::vector<orvantel::exact::ExactTerm> exact = orvantel::exact::ExactTerms(a, b, p);
  Require(written.size() == exact.size(), "one term for each power");
  for (size_t i = 0; i < exact.size(); ++i) {
    Require(written[i].negative == exact[i].negative, "every sign is the exact one");
    if (exact[i].belowTwoTo53) {
      Require(written[i].coefficient == exact[i].rounded, "below 2^53 every term is exact");
    } else {
      Require(WithinOneUnit(written[i].coefficient, exact[i].rounded),
              "every term within one unit of its 15th digit");
    }
  }
  return 0;
}
