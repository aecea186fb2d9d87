#include <cmath>

#include "DecimalDigits.h"
#include "Expansion.h"
#include "TermText.h"

namespace orvantel {
namespace detail {
namespace {

constexpr int kSignificant = 15;
constexpr uint64_t kFifteenDigitBound = 1000000000000000ULL;  // 10^15

// Up to 15 significant digits, trailing zeros dropped, and the decimal exponent
// of 0.d1d2… × 10^exponent.
struct Significand {
  char digits[kSignificant];
  int count;
  int exponent;
};

Significand FifteenDigits(long double magnitude) {
  const DecimalDigits scaled = EighteenDigits(magnitude);
  // Half up on the 18-digit string: the 16th digit alone decides.
  uint64_t kept = scaled.digits / 1000;
  int exponent = scaled.exponent;
  if (scaled.digits % 1000 >= 500) ++kept;
  if (kept == kFifteenDigitBound) {
    kept /= 10;
    ++exponent;
  }
  Significand result{};
  for (int i = kSignificant - 1; i >= 0; --i) {
    result.digits[i] = static_cast<char>('0' + kept % 10);
    kept /= 10;
  }
  result.count = kSignificant;
  while (result.digits[result.count - 1] == '0') --result.count;
  result.exponent = exponent;
  return result;
}

void AppendPositional(std::string& out, const Significand& s, std::string_view separator) {
  const std::string_view digits(s.digits, s.count);
  if (s.exponent > 0) {
    const auto whole = static_cast<size_t>(s.exponent);
    if (digits.size() <= whole) {
      out += digits;
      out.append(whole - digits.size(), '0');
      return;
    }
    out += digits.substr(0, whole);
    out += separator;
    out += digits.substr(whole);
    return;
  }
  out += '0';
  out += separator;
  out.append(static_cast<size_t>(-s.exponent), '0');
  out += digits;
}

void AppendScientific(std::string& out, const Significand& s, std::string_view separator) {
  out += s.digits[0];
  if (s.count > 1) {
    out += separator;
    out.append(s.digits + 1, s.count - 1);
  }
  out += 'E';
  AppendInteger(out, s.exponent - 1);
}

}  // namespace

void AppendCoefficient(std::string& out, long double v, std::string_view decimalSeparator) {
  if (std::isnan(v)) {
    out += "NAN";
    return;
  }
  if (std::signbit(v) && v != 0) out += '-';
  if (std::isinf(v)) {
    out += "INF";
    return;
  }
  if (v == 0) {
    out += '0';
    return;
  }
  const Significand s = FifteenDigits(std::fabs(v));
  if (s.exponent >= -3 && s.exponent <= 15) {
    AppendPositional(out, s, decimalSeparator);
  } else {
    AppendScientific(out, s, decimalSeparator);
  }
}

}  // namespace detail

std::string FormatCoefficient(long double v, std::string_view decimalSeparator) {
  std::string text;
  detail::AppendCoefficient(text, v, decimalSeparator);
  return text;
}

}  // namespace orvantel
