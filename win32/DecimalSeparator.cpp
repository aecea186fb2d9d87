// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "win32/DecimalSeparator.h"

#include <windows.h>

#include "win32/TextConversion.h"

namespace orvantel::win32 {

std::string UserDecimalSeparator() {
  // Windows allows at most three characters and the closing NUL.
  wchar_t separator[4] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4);
  return length > 1 ? Utf8FromUtf16({separator, static_cast<std::size_t>(length - 1)}) : ".";
}

}  // namespace orvantel::win32
