// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include "command/FieldRules.h"

namespace orvantel::win32 {

// Puts the filter of the field's kind in front of the edit control: it sees
// each typed character (WM_CHAR) before the field does and lets through only
// what the kind's rule accepts. Enter is discarded and moves the focus to the
// next control (WM_NEXTDLGCTL to the window).
void InstallKeyFilter(HWND field, FieldKind kind);

}  // namespace orvantel::win32
