// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>

namespace orvantel::detail {

// Writers of decimal digits into a caller's buffer, each returning the end of
// what it wrote.

// Decimal digits two at a time: half the divisions of a digit-by-digit loop.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the last `count` digits of value so that they end just before `end`.
inline void WriteDigitsBackwards(char* end, uint64_t value, int count) {
  for (; count >= 2; count -= 2) {
    const char* pair = kDigitPairs + 2 * (value % 100);
    value /= 100;
    *--end = pair[1];
    *--end = pair[0];
  }
  if (count == 1) *--end = static_cast<char>('0' + value % 10);
}

inline int DigitCount(uint64_t value) {
  int count = 1;
  for (; value >= 100; value /= 100) count += 2;
  return value >= 10 ? count + 1 : count;
}

// "-9223372036854775808".
inline constexpr size_t kIntegerCapacity = 20;

// The decimal digits of n, "-" first when negative, at out; returns the end.
inline char* WriteInteger(char* out, int64_t n) {
  // Unsigned negation keeps the most negative value defined.
  const uint64_t magnitude = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  if (n < 0) *out++ = '-';
  const int count = DigitCount(magnitude);
  WriteDigitsBackwards(out + count, magnitude, count);
  return out + count;
}

}  // namespace orvantel::detail
