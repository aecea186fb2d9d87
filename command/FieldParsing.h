// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Extended.h"

namespace orvantel {

// A field's text as a number in extended precision: blanks, an optional sign,
// digits with decimalSeparator (which may be several bytes), an optional E
// exponent, blanks. The value is rounded once; below the normal extended range
// it reads as zero. Throws EConvertError "'<text>' is not a valid floating point
// value", also beyond the extended range.
Extended ParseFloat(std::string_view text, std::string_view decimalSeparator);

// A field's text as a signed 32-bit integer, decimal or hexadecimal ("$1F",
// "0x1F"). Throws EConvertError "'<text>' is not a valid integer value".
int32_t ParseInteger(std::string_view text);

}  // namespace orvantel
