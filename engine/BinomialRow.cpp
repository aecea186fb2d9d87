// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "engine/BinomialRow.h"

#include <limits>
#include <numeric>

#include "engine/Errors.h"
#include "engine/WideProduct.h"

namespace orvantel::detail {

void BinomialRow::Advance() {
  const auto value = static_cast<uint64_t>(value_);
  const auto factor = static_cast<uint64_t>(n_ - k_);
  const auto divisor = static_cast<uint64_t>(k_ + 1);
  constexpr auto kLargest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  uint64_t next = 0;
  const Wide product = MultiplyWide(value, factor);
  if (product.high == 0) {
    // C(n, k)·(n − k) is divisible by k + 1: one 64-bit division.
    next = product.low / divisor;
  } else {
    // Too wide for that: divide the common factor out of C(n, k) first; what is
    // left of k + 1 then divides n − k.
    const uint64_t common = std::gcd(value, divisor);
    const uint64_t reducedValue = value / common;
    const uint64_t reducedFactor = factor / (divisor / common);
    if (reducedFactor != 0 && reducedValue > kLargest / reducedFactor) throw EInvalidOp();
    next = reducedValue * reducedFactor;
  }
  if (next > kLargest) throw EInvalidOp();
  value_ = static_cast<int64_t>(next);
  ++k_;
}

}  // namespace orvantel::detail
