// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace orvantel::detail {

// Reads a field's text from left to right. Every look is bounds-checked, so any
// bytes at all (NULs, invalid UTF-8) are just characters that match nothing.
class TextCursor {
 public:
  explicit TextCursor(std::string_view text) noexcept : rest_(text) {}

  bool AtEnd() const noexcept { return rest_.empty(); }

  // Only the space character counts as a blank; tabs and line breaks do not.
  void SkipBlanks() noexcept {
    while (Take(" ")) {
    }
  }

  // Consumes expected when the text continues with it; an empty expected never matches.
  bool Take(std::string_view expected) noexcept {
    if (expected.empty() || !rest_.starts_with(expected)) return false;
    rest_.remove_prefix(expected.size());
    return true;
  }

  // Consumes "+" or "-"; true for "-".
  bool TakeMinus() noexcept {
    if (Take("-")) return true;
    Take("+");
    return false;
  }

  // The value of the next character as a digit of base 10 or 16, consumed.
  std::optional<int> TakeDigit(int base) noexcept {
    if (rest_.empty()) return std::nullopt;
    const std::optional<int> value = DigitValue(rest_.front());
    if (!value || *value >= base) return std::nullopt;
    rest_.remove_prefix(1);
    return value;
  }

  // The run of decimal digits from here, possibly empty, consumed.
  std::string_view TakeDecimalDigits() noexcept {
    const std::string_view start = rest_;
    while (TakeDigit(10)) {
    }
    return start.substr(0, start.size() - rest_.size());
  }

 private:
  static std::optional<int> DigitValue(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
  }

  std::string_view rest_;
};

}  // namespace orvantel::detail
