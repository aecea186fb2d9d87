// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include <vector>

#include "form/FormFonts.h"
#include "win32/ControlFont.h"

namespace orvantel {
enum class FieldKind;
}

namespace orvantel::win32 {

// A size found by fitting a field of this kind and typeface to `room` pixels.
struct FittedSize {
  FieldKind kind;
  const Typeface* typeface;
  int room;
  int pixels;
};

// Gives the placed field its typeface's family at the largest character
// height, at most the typeface's at dpi, at which the widest text typing can
// put into it fits its formatting rectangle; returns the font, to be kept while
// the field uses it. A right-aligned multi-line field wraps a wider text and
// shows only its last line, and the family Windows substitutes for a designed
// one it lacks may have wider digits. The field keeps margins of 2 pixels at 96
// dpi on either side, as the Qt window's fields do, rather than ones derived
// from each font: the room is then the same at every size tried. A field that
// keeps its designed size keeps its font's own margins too, as a field the
// form does not fit has them.
// `fitted` keeps the sizes found for one dpi: fields of one kind, typeface and
// room fit alike, so b takes a's size without measuring again.
UniqueFont GiveFittedFont(HWND field, FieldKind kind, const Typeface& typeface, unsigned dpi,
                          std::vector<FittedSize>& fitted);

}  // namespace orvantel::win32
