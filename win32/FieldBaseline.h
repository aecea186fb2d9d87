// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

namespace orvantel::win32 {

// The ascent of the font in the control's device context: how far below the
// top of a line of text its baseline lies.
int FontAscent(HWND control, HFONT font);

// Moves the text of a multi-line field, in its font, down so that its baseline
// lies `baseline` pixels below the field's top (never above its designed
// place); its margins and width stay.
void PutBaselineAt(HWND field, HFONT font, int baseline);

}  // namespace orvantel::win32
