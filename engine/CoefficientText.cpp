// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "engine/CoefficientText.h"

#include <cassert>
#include <cstring>

#include "engine/DigitWriters.h"
#include "engine/Errors.h"
#include "engine/FifteenDigits.h"

namespace orvantel {
namespace detail {
namespace {

// Turns an extended value into decimal text of at most 15 significant digits. WriteCoefficient
// settles range, sign and zero first, then SignificandOf reduces the magnitude to characters and a
// decimal exponent, from which one of two layouts is written. The writers take the output position
// and return the new end, so calls chain through one caller-owned buffer without bounds checks or
// a terminator.
constexpr int kSignificant = 15;
constexpr int kHighestLeadingExponent = 16383;
constexpr int kLowestLeadingExponent = -16445;  // the smallest 80-bit subnormal

// The significant digits as characters, trailing zeros dropped.
struct Significand {
  char digits[kSignificant];
  int count;
  // The value reads as 0.d1d2… × 10^exponent, so 12.5 is digits "125" with exponent 2.
  int exponent;
};

Significand SignificandOf(Extended magnitude) {
  const FifteenDigitDecimal cut = FifteenDigits(magnitude);
  uint64_t digits = cut.digits;
  Significand result;
  result.exponent = cut.exponent;
  result.count = kSignificant;
  // Ends only for nonzero digits, which is why WriteCoefficient handles zero before calling this.
  while (digits % 10 == 0) {
    digits /= 10;
    --result.count;
  }
  WriteDigitsBackwards(result.digits + result.count, digits, result.count);
  return result;
}

char* Write(char* out, const char* text, size_t length) {
  std::memcpy(out, text, length);
  return out + length;
}

char* Write(char* out, std::string_view text) { return Write(out, text.data(), text.size()); }

char* WriteZeros(char* out, int count) {
  for (int i = 0; i < count; ++i) *out++ = '0';
  return out;
}

char* WritePositional(char* out, const Significand& s, std::string_view separator) {
  // 0.00012 is "12" with exponent -3: "0", the separator, three zeros, then "12".
  if (s.exponent <= 0) {
    *out++ = '0';
    out = Write(out, separator);
    out = WriteZeros(out, -s.exponent);
    return Write(out, s.digits, s.count);
  }
  // No fraction remains: 1500 is "15" with exponent 4, so two zeros are appended and no separator.
  if (s.count <= s.exponent) {
    out = Write(out, s.digits, s.count);
    return WriteZeros(out, s.exponent - s.count);
  }
  out = Write(out, s.digits, s.exponent);
  out = Write(out, separator);
  return Write(out, s.digits + s.exponent, s.count - s.exponent);
}

char* WriteScientific(char* out, const Significand& s, std::string_view separator) {
  *out++ = s.digits[0];
  if (s.count > 1) {
    out = Write(out, separator);
    out = Write(out, s.digits + 1, s.count - 1);
  }
  *out++ = 'E';
  // One digit stands before the separator instead of none, so the exponent drops by one: 0.15 ×
  // 10^16 becomes 1.5 × 10^15.
  return WriteInteger(out, s.exponent - 1);
}

}  // namespace

char* WriteCoefficient(char* out, Extended v, std::string_view decimalSeparator) {
  // The digit arithmetic is sized for the 80-bit format's range: beyond it a
  // value overflows, below it it is zero, as it would be in that format.
  if (!v.IsZero() && v.LeadingExponent() > kHighestLeadingExponent) throw EOverflow();
  // Zeroed before the sign is written, so a tiny negative value gives "0", not "-0".
  if (!v.IsZero() && v.LeadingExponent() < kLowestLeadingExponent) v.significand = 0;
  if (v.negative && !v.IsZero()) *out++ = '-';
  if (v.IsZero()) {
    *out++ = '0';
    return out;
  }
  v.negative = false;
  const Significand s = SignificandOf(v);
  // 0.0001 has exponent -3 and stays positional; 10^15 has exponent 16 and turns scientific.
  if (s.exponent >= -3 && s.exponent <= 15) return WritePositional(out, s, decimalSeparator);
  return WriteScientific(out, s, decimalSeparator);
}

}  // namespace detail

std::string FormatCoefficient(Extended v, std::string_view decimalSeparator) {
  std::string text(detail::kCoefficientCapacity + decimalSeparator.size(), '\0');
  const char* const end = detail::WriteCoefficient(text.data(), v, decimalSeparator);
  assert(end - text.data() <= static_cast<std::ptrdiff_t>(text.size()));
  text.resize(end - text.data());
  return text;
}

}  // namespace orvantel
