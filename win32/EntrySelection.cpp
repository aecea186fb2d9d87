// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "win32/EntrySelection.h"

#include <commctrl.h>

namespace orvantel::win32 {

namespace {

constexpr UINT_PTR kSelectionId = 2;

LRESULT CALLBACK EntrySelectionProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR, DWORD_PTR selectsOnEntry) {
  switch (message) {
    case WM_GETDLGCODE: {
      const LRESULT code = DefSubclassProc(field, message, wParam, lParam);
      return selectsOnEntry != 0 ? code : code & ~LRESULT{DLGC_HASSETSEL};
    }
    case WM_KILLFOCUS: {
      const auto next = reinterpret_cast<HWND>(wParam);
      // A start of -1 drops the selection and leaves the caret where it is.
      if (next != nullptr && IsChild(GetParent(field), next)) SendMessageW(field, EM_SETSEL, -1, 0);
      break;
    }
    case WM_NCDESTROY:
      RemoveWindowSubclass(field, EntrySelectionProc, kSelectionId);
      break;
    default:
      break;
  }
  return DefSubclassProc(field, message, wParam, lParam);
}

}  // namespace

void InstallEntrySelection(HWND field, bool selectsOnEntry) {
  SetWindowSubclass(field, EntrySelectionProc, kSelectionId, selectsOnEntry ? 1 : 0);
}

bool SelectsAllOnEntry(HWND control) {
  return (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0;
}

}  // namespace orvantel::win32
