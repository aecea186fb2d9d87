#include "Expansion.h"

#include <algorithm>
#include <cmath>

#include "BasePower.h"
#include "BinomialRow.h"
#include "DoubleRounding.h"
#include "TermText.h"

namespace orvantel {

std::string ExpandBinomial(const ExpansionInput& input, std::string_view decimalSeparator) {
  std::string result;
  if (input.p < 0) return result;
  // A term rarely needs more than a sign, 17 coefficient characters and the
  // letters; one reservation covers most expansions. Powers from 67 on fail
  // before their 31st term, so a huge p must not reserve for all of its terms.
  constexpr size_t kTermsReserved = 67;
  constexpr size_t kTermLength = 32;
  result.reserve(std::min(static_cast<size_t>(input.p) + 1, kTermsReserved) * kTermLength);

  const detail::BasePower a(input.a);
  const detail::BasePower b(input.b);
  detail::BinomialRow coefficients(input.p);
  // Each term's steps run in this order: it decides which error a bad input
  // reports first.
  for (int64_t i = 0; i <= input.p; ++i) {
    const auto xExponent = static_cast<int32_t>(input.p - i);
    const double x = a.Raise(xExponent);
    if (i > 0) coefficients.Advance();
    const long double partial = static_cast<long double>(coefficients.Value()) * x;
    const double y = b.Raise(static_cast<int32_t>(i));
    const double term = detail::RoundToDouble(static_cast<long double>(y) * partial);

    const int64_t ex = xExponent * static_cast<int64_t>(input.xa);
    const int64_t ey = i * static_cast<int64_t>(input.xb);

    if (term <= 0) {
      result += " - ";
    } else if (i > 0) {
      result += " + ";
    }
    // A plain 1 in front of letters is left out; -1 and a lone 1 are written.
    if (term != 1.0 || (ex == 0 && ey == 0)) {
      detail::AppendCoefficient(result, std::fabs(static_cast<long double>(term)),
                                decimalSeparator);
    }
    detail::AppendMonomial(result, ex, ey);
  }
  return result;
}

}  // namespace orvantel
