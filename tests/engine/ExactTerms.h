// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The exact expansion of (a·X + b·Y)^p for whole a and b in big-integer
// arithmetic, each term's digits rounded to 15 as the result text should show
// them, and the terms of a result text read back: the reference that accuracy
// tests and fuzzing check the engine's digits against.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvantel::exact {

// A non-negative integer in base 10^9, least significant limb first: enough
// arithmetic for exact binomial terms and their decimal digits.
class Decimal {
 public:
  explicit Decimal(uint32_t value) : limbs_{value} { Normalise(); }

  void Multiply(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : limbs_) {
      const uint64_t product = uint64_t{limb} * factor + carry;
      limb = static_cast<uint32_t>(product % kBase);
      carry = product / kBase;
    }
    for (; carry != 0; carry /= kBase) limbs_.push_back(static_cast<uint32_t>(carry % kBase));
  }

  // Exact division only.
  void Divide(uint32_t divisor) {
    uint64_t remainder = 0;
    for (size_t i = limbs_.size(); i-- > 0;) {
      const uint64_t current = remainder * kBase + limbs_[i];
      limbs_[i] = static_cast<uint32_t>(current / divisor);
      remainder = current % divisor;
    }
    Normalise();
  }

  Decimal Times(const Decimal& other) const {
    std::vector<uint64_t> wide(limbs_.size() + other.limbs_.size() + 1, 0);
    for (size_t i = 0; i < limbs_.size(); ++i) {
      uint64_t carry = 0;
      for (size_t j = 0; j < other.limbs_.size() || carry != 0; ++j) {
        const uint64_t product =
            wide[i + j] + carry +
            (j < other.limbs_.size() ? uint64_t{limbs_[i]} * other.limbs_[j] : 0);
        wide[i + j] = product % kBase;
        carry = product / kBase;
      }
    }
    Decimal result(0);
    result.limbs_.assign(wide.begin(), wide.end());
    result.Normalise();
    return result;
  }

  std::string Digits() const {
    std::string text = std::to_string(limbs_.back());
    for (size_t i = limbs_.size() - 1; i-- > 0;) {
      const std::string limb = std::to_string(limbs_[i]);
      text += std::string(9 - limb.size(), '0') + limb;
    }
    return text;
  }

 private:
  static constexpr uint64_t kBase = 1000000000;
  void Normalise() {
    while (limbs_.size() > 1 && limbs_.back() == 0) limbs_.pop_back();
  }
  std::vector<uint32_t> limbs_;
};

// A decimal magnitude as its significant digits (no trailing zeros) and the
// power of ten of the place after the first digit: 0.d1d2… × 10^exponent.
struct Digits {
  std::string digits;
  int exponent;
  bool operator==(const Digits&) const = default;
};

inline Digits Trimmed(std::string digits, int exponent) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return {digits, exponent};
}

// An exact integer rounded to 15 significant digits, half up.
inline Digits RoundedToFifteen(const std::string& exact) {
  const int exponent = static_cast<int>(exact.size());
  if (exact.size() <= 15) return Trimmed(exact, exponent);
  std::string kept = exact.substr(0, 15);
  if (exact[15] >= '5') {
    size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) return {"1", exponent + 1};
    ++kept[i - 1];
  }
  return Trimmed(kept, exponent);
}

// A coefficient as the engine writes it, positional or scientific, "," separated.
inline Digits ParseCoefficient(std::string_view text) {
  const size_t e = text.find('E');
  const std::string_view mantissa = text.substr(0, e);
  const size_t comma = mantissa.find(',');
  std::string digits(mantissa.substr(0, comma));
  int exponent = static_cast<int>(digits.size());
  if (comma != std::string_view::npos) digits += mantissa.substr(comma + 1);
  if (e != std::string_view::npos) exponent = std::stoi(std::string(text.substr(e + 1))) + 1;
  return Trimmed(digits, exponent);
}

struct Term {
  bool negative;
  Digits coefficient;
};

// The terms of a text written with X and Y to the first power in the input.
inline std::vector<Term> SplitTerms(std::string_view text) {
  std::vector<Term> terms;
  bool negative = false;
  if (text.starts_with(" - ")) {
    negative = true;
    text.remove_prefix(3);
  }
  for (;;) {
    const size_t plus = text.find(" + ");
    const size_t minus = text.find(" - ");
    const size_t end = std::min(plus, minus);
    const std::string_view term = text.substr(0, end);
    const std::string_view coefficient = term.substr(0, term.find_first_of("XY"));
    terms.push_back(
        {negative, coefficient.empty() ? Digits{"1", 1} : ParseCoefficient(coefficient)});
    if (end == std::string_view::npos) return terms;
    negative = end == minus;
    text.remove_prefix(end + 3);
  }
}

struct ExactTerm {
  bool negative;
  Digits rounded;  // the exact value rounded to 15 digits, half up
  bool belowTwoTo53;
};

// Every term of (a·X + b·Y)^p, a and b nonzero.
inline std::vector<ExactTerm> ExactTerms(int a, int b, int p) {
  const std::string limit = "9007199254740992";  // 2^53
  const auto magnitudeA = static_cast<uint32_t>(a < 0 ? -a : a);
  const auto magnitudeB = static_cast<uint32_t>(b < 0 ? -b : b);
  std::vector<Decimal> powersA{Decimal(1)};
  std::vector<Decimal> powersB{Decimal(1)};
  for (int k = 1; k <= p; ++k) {
    powersA.push_back(powersA.back());
    powersA.back().Multiply(magnitudeA);
    powersB.push_back(powersB.back());
    powersB.back().Multiply(magnitudeB);
  }
  std::vector<ExactTerm> terms;
  Decimal binomial(1);
  for (int i = 0; i <= p; ++i) {
    if (i > 0) {
      binomial.Multiply(static_cast<uint32_t>(p - i + 1));
      binomial.Divide(static_cast<uint32_t>(i));
    }
    const std::string exact = binomial.Times(powersA[p - i]).Times(powersB[i]).Digits();
    const bool negative = (a < 0 && (p - i) % 2 != 0) != (b < 0 && i % 2 != 0);
    const bool below =
        exact.size() < limit.size() || (exact.size() == limit.size() && exact < limit);
    terms.push_back({negative, RoundedToFifteen(exact), below});
  }
  return terms;
}

}  // namespace orvantel::exact
