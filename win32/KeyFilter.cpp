// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "win32/KeyFilter.h"

#include <commctrl.h>

namespace orvantel::win32 {

namespace {

constexpr UINT_PTR kFilterId = 1;

void FilterKey(FieldKind kind, HWND sender, wchar_t& key) {
  switch (JudgeKey(kind, key)) {
    case KeyVerdict::Accept:
      return;
    case KeyVerdict::NextField:
      SendMessageW(GetParent(sender), WM_NEXTDLGCTL, 0, 0);
      break;
    case KeyVerdict::Discard:
      break;
  }
  key = 0;
}

bool IsKeyMessage(LPARAM message, WPARAM key) {
  const auto* msg = reinterpret_cast<const MSG*>(message);
  return msg != nullptr && (msg->message == WM_KEYDOWN || msg->message == WM_CHAR) &&
         msg->wParam == key;
}

LRESULT CALLBACK FilteredFieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR kind) {
  switch (message) {
    case WM_GETDLGCODE:
      // Enter stays with the field, so that its character reaches the filter,
      // instead of pressing a default button.
      if (IsKeyMessage(lParam, VK_RETURN)) {
        return DefSubclassProc(field, message, wParam, lParam) | DLGC_WANTALLKEYS;
      }
      break;
    case WM_KEYDOWN:
      // An edit control inside a dialog presses the default button on Enter, and
      // a multi-line one closes the window on Escape: the filter decides.
      if (wParam == VK_RETURN || wParam == VK_ESCAPE) return 0;
      break;
    case WM_CHAR: {
      auto key = static_cast<wchar_t>(wParam);
      FilterKey(static_cast<FieldKind>(kind), field, key);
      if (key == 0) return 0;
      return DefSubclassProc(field, message, key, lParam);
    }
    case WM_NCDESTROY:
      RemoveWindowSubclass(field, FilteredFieldProc, kFilterId);
      break;
    default:
      break;
  }
  return DefSubclassProc(field, message, wParam, lParam);
}

}  // namespace

void InstallKeyFilter(HWND field, FieldKind kind) {
  SetWindowSubclass(field, FilteredFieldProc, kFilterId, static_cast<DWORD_PTR>(kind));
}

}  // namespace orvantel::win32
