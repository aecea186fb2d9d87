// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "Clipboard.h"

#include <windows.h>

#include <cstring>

namespace orvantel::probe {

namespace {

// Another program may hold the clipboard for a moment.
bool OpenClipboardSoon() {
  // Fifty tries 20 ms apart, so it gives up after about a second.
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (OpenClipboard(nullptr)) return true;
    Sleep(20);
  }
  return false;
}

}  // namespace

bool SetClipboardText(const std::wstring& text) {
  // Counts the terminating NUL, which CF_UNICODETEXT requires: "ab" takes (2 + 1) * 2 = 6 bytes.
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return false;
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  if (!OpenClipboardSoon()) {
    GlobalFree(memory);
    return false;
  }
  EmptyClipboard();
  const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  // Once SetClipboardData succeeds the system owns the memory, so it is freed here only on
  // failure.
  if (!set) GlobalFree(memory);
  return set;
}

std::wstring ClipboardText() {
  if (!OpenClipboardSoon()) return {};
  std::wstring text;
  // The handle stays the clipboard's: the text is copied before closing, and the handle is not
  // freed.
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace orvantel::probe
