#include "engine/BinomialRow.h"

#include <limits>

#include "engine/Errors.h"

namespace orvantel::detail {

void BinomialRow::Advance() {
  const auto factor = static_cast<uint64_t>(n_ - k_);
  const auto divisor = static_cast<uint64_t>(k_ + 1);
  uint64_t product = 0;
  unsigned __int128 next = 0;
  // C(n, k)·(n − k) < 2^63·2^32 fits 128 bits, and the division by k + 1 is
  // exact; the narrower division serves whenever the product fits 64 bits.
  if (!__builtin_mul_overflow(static_cast<uint64_t>(value_), factor, &product)) {
    next = product / divisor;
  } else {
    next = static_cast<unsigned __int128>(value_) * factor / divisor;
  }
  if (next > static_cast<unsigned __int128>(std::numeric_limits<int64_t>::max())) {
    throw EInvalidOp();
  }
  value_ = static_cast<int64_t>(next);
  ++k_;
}

}  // namespace orvantel::detail
