// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "tests/engine/IntegerText.h"

#include <cassert>

#include "engine/DigitWriters.h"

namespace orvantel {

std::string IntegerText(int64_t n) {
  char text[detail::kIntegerCapacity];
  // WriteInteger returns the position after its last character, so end - text is the length and
  // the string needs no terminating zero.
  const char* const end = detail::WriteInteger(text, n);
  assert(end - text <= static_cast<std::ptrdiff_t>(sizeof text));
  return std::string(static_cast<const char*>(text), end);
}

}  // namespace orvantel
