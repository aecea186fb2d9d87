// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include "command/FieldRules.h"

namespace orvantel::win32 {

// Key filters: each sees a field's typed character (WM_CHAR) before the field
// does, and sets key to 0 to discard it. Enter is discarded and moves the focus
// to the next control (WM_NEXTDLGCTL to the window).
void edaKeyPress(HWND sender, wchar_t& key);   // a and b
void edxaKeyPress(HWND sender, wchar_t& key);  // xa, xb and p

// Puts the filter of the field's kind in front of the edit control.
void InstallKeyFilter(HWND field, FieldKind kind);

}  // namespace orvantel::win32
