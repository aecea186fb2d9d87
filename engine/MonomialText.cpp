// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "engine/MonomialText.h"

#include <cassert>

#include "engine/DigitWriters.h"

namespace orvantel {
namespace detail {
namespace {

// Builds one term's text in a single buffer: MonomialText supplies it, WriteMonomial puts the X
// part before the Y part, and WritePower adds a letter with its exponent and hands back the
// advanced end for the next write.
char* WritePower(char* out, char letter, int64_t exponent) {
  if (exponent == 0) return out;
  *out++ = letter;
  switch (exponent) {
    case 1:
      return out;
    case 2:  // U+00B2 in UTF-8
      *out++ = '\xC2';
      *out++ = '\xB2';
      return out;
    case 3:  // U+00B3 in UTF-8
      *out++ = '\xC2';
      *out++ = '\xB3';
      return out;
    default:
      *out++ = '^';
      return WriteInteger(out, exponent);
  }
}

}  // namespace

char* WriteMonomial(char* out, int64_t ex, int64_t ey) {
  out = WritePower(out, 'X', ex);
  // A negative Y power follows X without a dot: (2, -1) gives X²Y^-1.
  if (ex != 0 && ey > 0) *out++ = '.';
  return WritePower(out, 'Y', ey);
}

}  // namespace detail

std::string MonomialText(int64_t ex, int64_t ey) {
  char text[detail::kMonomialCapacity];
  const char* const end = detail::WriteMonomial(text, ex, ey);
  assert(end - text <= static_cast<std::ptrdiff_t>(sizeof text));
  // Exponents (0, 0) write nothing, so end equals text and the string is empty.
  return std::string(static_cast<const char*>(text), end);
}

}  // namespace orvantel
