// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace orvantel::win32 {

// The program keeps its texts in UTF-8 and hands the Windows API UTF-16. Bytes
// that are not UTF-8, and lone surrogates, become U+FFFD.
std::wstring Utf16FromUtf8(std::string_view text);
std::string Utf8FromUtf16(std::wstring_view text);

}  // namespace orvantel::win32
