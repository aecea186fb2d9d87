// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "win32/ErrorReport.h"

#include "command/ErrorText.h"
#include "command/ProgramTitle.h"
#include "win32/TextConversion.h"

namespace orvantel::win32 {

std::wstring ProgramTitle() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);  // cut short: a longer path
  }
  return Utf16FromUtf8(orvantel::ProgramTitle(Utf8FromUtf16(path)));
}

void ErrorReport(HWND owner, const std::exception& error) {
  const HWND focus = GetFocus();
  const std::wstring text = Utf16FromUtf8(ErrorBoxText(error));
  MessageBoxW(owner, text.c_str(), ProgramTitle().c_str(), MB_OK | MB_ICONSTOP);
  if (focus != nullptr && IsWindow(focus)) SetFocus(focus);
}

}  // namespace orvantel::win32
