// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>

#include "engine/Extended.h"

namespace orvantel::detail {

// Integer powers of one base through exp(n·ln|x|) in extended precision. The
// logarithm is taken once, so a series of powers of the same base costs one
// exponential each and gives exactly the bits of separate SignedPower calls.
class BasePower {
 public:
  // Powers up to highest are the ones that will be asked for.
  BasePower(double base, int32_t highest) noexcept;

  // base^n rounded to double. Throws EZeroDivide for a zero base, EOverflow
  // beyond the double range, EInvalidOp when n·ln|base| is not a number.
  double Raise(int32_t n) const;

 private:
  // Whole bases: |base|^0, |base|^1, … while exact below 2^53, where the
  // exponential would give these very values at a far higher cost.
  static constexpr int kMostExactPowers = 53;  // 2^0 … 2^52
  std::array<double, kMostExactPowers> exactPowers_;
  int32_t exactCount_ = 0;
  bool zero_;
  bool notANumber_;
  bool infinite_;
  bool unit_;  // |base| = 1: every power is exact
  bool negative_;
  Extended log_;
};

}  // namespace orvantel::detail
