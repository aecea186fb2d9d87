#include "BinomialRow.h"

#include <limits>

#include "Errors.h"

namespace orvantel::detail {

void BinomialRow::Advance() {
  // C(n, k)·(n − k) < 2^63·2^32, so the product fits 128 bits and the division
  // by k + 1 is exact.
  const unsigned __int128 next = static_cast<unsigned __int128>(value_) *
                                 static_cast<uint64_t>(n_ - k_) / static_cast<uint64_t>(k_ + 1);
  if (next > static_cast<unsigned __int128>(std::numeric_limits<int64_t>::max())) {
    throw EInvalidOp();
  }
  value_ = static_cast<int64_t>(next);
  ++k_;
}

}  // namespace orvantel::detail
