#include <string>

#include "engine/DigitPairs.h"
#include "engine/Expansion.h"
#include "engine/TermText.h"

namespace orvantel {
namespace detail {
namespace {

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
  if (ex != 0 && ey > 0) *out++ = '.';
  return WritePower(out, 'Y', ey);
}

char* WriteInteger(char* out, int64_t n) {
  // Unsigned negation keeps the most negative value defined.
  const uint64_t magnitude = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  if (n < 0) *out++ = '-';
  const int count = DigitCount(magnitude);
  WriteDigitsBackwards(out + count, magnitude, count);
  return out + count;
}

}  // namespace detail

std::string MonomialText(int64_t ex, int64_t ey) {
  char text[detail::kMonomialCapacity];
  return std::string(text, detail::WriteMonomial(text, ex, ey));
}

std::string IntegerText(int64_t n) {
  char text[detail::kIntegerCapacity];
  return std::string(text, detail::WriteInteger(text, n));
}

}  // namespace orvantel
