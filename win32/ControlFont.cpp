// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "win32/ControlFont.h"

#include "win32/DpiScaling.h"
#include "win32/TextConversion.h"

namespace orvantel::win32 {

UniqueFont CreateControlFont(const Typeface& typeface, unsigned dpi) {
  return CreateFontOfHeight(typeface, ScaledLength(typeface.pixelHeight, dpi));
}

UniqueFont CreateFontOfHeight(const Typeface& typeface, int pixels) {
  const std::wstring family = Utf16FromUtf8(typeface.families.front());
  // A negative height asks for the character height, not the cell's.
  return UniqueFont(CreateFontW(-pixels, 0, 0, 0, typeface.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                                FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, family.c_str()));
}

}  // namespace orvantel::win32
