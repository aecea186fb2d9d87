// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include "command/FormFonts.h"
#include "win32/ControlFont.h"

namespace orvantel {
enum class FieldKind;
}

namespace orvantel::win32 {

// The field's font at the largest character height, at most the typeface's at
// dpi, at which the widest text typing can put into it fits its formatting
// rectangle as it is now. A right-aligned multi-line field wraps what is wider
// and shows only its last line; the family Windows substitutes for a designed
// one it lacks may have wider digits. Only the size changes.
UniqueFont FittedFieldFont(HWND field, FieldKind kind, const Typeface& typeface, unsigned dpi);

}  // namespace orvantel::win32
