// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace orvantel::detail {

// Walks C(n, 0), C(n, 1), … in exact integer arithmetic: each step is one
// multiplication and one exact division, never a factorial.
class BinomialRow {
 public:
  explicit BinomialRow(int32_t n) noexcept : n_(n) {}

  int64_t Value() const noexcept { return value_; }

  // Moves from C(n, k) to C(n, k + 1). Throws EInvalidOp when that does not fit
  // a signed 64-bit integer.
  void Advance();

 private:
  int64_t n_;
  int64_t k_ = 0;
  int64_t value_ = 1;
};

}  // namespace orvantel::detail
