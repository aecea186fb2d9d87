// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <string_view>

namespace orvantel {

enum class FieldKind;

// Pixels at 96 dpi that a field keeps free between its edges and its text on
// either side: what Qt's line edit keeps, which the Windows program's fields
// take as their margins, so that both fit a font to the same room.
inline constexpr int kFieldTextMargin = 2;

// The width in pixels of an ASCII text drawn in the field's family at a pixel
// size, as the front end's toolkit measures it.
using TextWidthAt = std::function<double(int pixelSize, std::string_view text)>;

// The largest pixel size, at most the designed one, at which the widest text
// typing can put into a field of this kind (its widest accepted character, as
// often as the length limit allows) fits `room` pixels. The designed fonts fit at
// their designed size, which then stays; the families that stand in for them may
// be wider. Never below 1.
int FittedPixelSize(FieldKind kind, int designedPixelSize, double room, const TextWidthAt& width);

}  // namespace orvantel
