#pragma once

#include <cstdint>
#include <string_view>

namespace orvantel {

// A field's text as a number in extended precision: blanks, an optional sign,
// digits with decimalSeparator, an optional E exponent, blanks. Throws
// EConvertError "'<text>' is not a valid floating point value".
long double ParseFloat(std::string_view text, std::string_view decimalSeparator);

// A field's text as a signed 32-bit integer, decimal or hexadecimal ("$1F",
// "0x1F"). Throws EConvertError "'<text>' is not a valid integer value".
int32_t ParseInteger(std::string_view text);

}  // namespace orvantel
