// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace orvantel {

// The three numeric kernels one value per call, built on the row walkers
// BasePower and BinomialRow. The expansion calls the walkers directly, a whole
// row at a time, and never these: they are the kernels' public form, and where
// the kernel tests reach the walkers.

// n! as the double product n·(n−1)·…·1, rounded at each step; 1 for n < 1.
// Throws EOverflow from 171 on.
double Factorial(int32_t n);

// The exact binomial coefficient C(n, k); 0 outside 0 ≤ k ≤ n.
// Throws EInvalidOp when it does not fit a signed 64-bit integer.
int64_t BinomialCoefficient(int32_t n, int32_t k);

// x to the integer power n (exponent first), through the extended-precision
// logarithm and exponential. Throws EZeroDivide for a zero base (whatever n is)
// and EOverflow when the power leaves the double range.
double SignedPower(int32_t n, double x);

}  // namespace orvantel
