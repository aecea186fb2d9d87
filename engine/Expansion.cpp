// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "engine/Expansion.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/BasePower.h"
#include "engine/BinomialRow.h"
#include "engine/CoefficientText.h"
#include "engine/Extended.h"
#include "engine/MonomialText.h"

namespace orvantel {

namespace {

// " - " or " + ".
constexpr size_t kSignCapacity = 3;

}  // namespace

std::string ExpandBinomial(const ExpansionInput& input, std::string_view decimalSeparator) {
  std::string result;
  if (input.p < 0) return result;
  // Powers from 67 on fail before their 31st term, so a huge p must not reserve
  // room for all of its terms.
  constexpr size_t kTermsReserved = 67;
  constexpr size_t kTypicalTermLength = 40;
  result.reserve(std::min(static_cast<size_t>(input.p) + 1, kTermsReserved) * kTypicalTermLength);
  // Each term is written into this buffer and appended at once.
  std::string term(kSignCapacity + detail::kCoefficientCapacity + decimalSeparator.size() +
                       detail::kMonomialCapacity,
                   '\0');

  const detail::BasePower a(input.a, input.p);
  const detail::BasePower b(input.b, input.p);
  detail::BinomialRow coefficients(input.p);
  // Each term's steps run in this order: it decides which error a bad input
  // reports first.
  for (int64_t i = 0; i <= input.p; ++i) {
    const auto xExponent = static_cast<int32_t>(input.p - i);
    const double x = a.Raise(xExponent);
    if (i > 0) coefficients.Advance();
    const Extended partial = Multiply(FromInteger(coefficients.Value()), FromDouble(x));
    const double y = b.Raise(static_cast<int32_t>(i));
    const double value = RoundToDouble(Multiply(FromDouble(y), partial));

    const int64_t ex = xExponent * static_cast<int64_t>(input.xa);
    const int64_t ey = i * static_cast<int64_t>(input.xb);

    char* const start = term.data();
    char* end = start;
    if (value <= 0 || i > 0) {
      *end++ = ' ';
      *end++ = value <= 0 ? '-' : '+';
      *end++ = ' ';
    }
    // A plain 1 in front of letters is left out; -1 and a lone 1 are written.
    if (value != 1.0 || (ex == 0 && ey == 0)) {
      end = detail::WriteCoefficient(end, FromDouble(std::fabs(value)), decimalSeparator);
    }
    end = detail::WriteMonomial(end, ex, ey);
    assert(end - start <= static_cast<std::ptrdiff_t>(term.size()));
    result.append(start, end);
  }
  return result;
}

}  // namespace orvantel
