#include "Expansion.h"
#include "TermText.h"

namespace orvantel {
namespace detail {
namespace {

void AppendPower(std::string& out, char letter, int64_t exponent) {
  switch (exponent) {
    case 0:
      return;
    case 1:
      out += letter;
      return;
    case 2:
      out += letter;
      out += "\u00B2";
      return;
    case 3:
      out += letter;
      out += "\u00B3";
      return;
    default:
      out += letter;
      out += '^';
      AppendInteger(out, exponent);
  }
}

}  // namespace

void AppendMonomial(std::string& out, int64_t ex, int64_t ey) {
  AppendPower(out, 'X', ex);
  if (ex != 0 && ey > 0) out += '.';
  AppendPower(out, 'Y', ey);
}

void AppendInteger(std::string& out, int64_t n) {
  char buffer[20];
  char* end = buffer + sizeof buffer;
  char* start = end;
  // Unsigned negation keeps the most negative value defined.
  uint64_t magnitude = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  do {
    *--start = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (n < 0) out += '-';
  out.append(start, end);
}

}  // namespace detail

std::string MonomialText(int64_t ex, int64_t ey) {
  std::string text;
  detail::AppendMonomial(text, ex, ey);
  return text;
}

std::string IntegerText(int64_t n) {
  std::string text;
  detail::AppendInteger(text, n);
  return text;
}

}  // namespace orvantel
