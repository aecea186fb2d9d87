// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

namespace orvantel::win32 {

// How a field's selection behaves as the focus comes and goes, as the Qt
// window's line edits do. A field that selects on entry answers DLGC_HASSETSEL,
// which is what makes the dialog manager (and FocusFromKeyboard) select its
// whole text when Tab or Enter brings the focus to it; one that does not keeps
// its caret where it was. Leaving for another control of the window drops the
// selection, keeping the caret; leaving the window keeps it.
void InstallEntrySelection(HWND field, bool selectsOnEntry);

// Whether entering the control from the keyboard selects its whole text.
bool SelectsAllOnEntry(HWND control);

}  // namespace orvantel::win32
