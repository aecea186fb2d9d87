// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

#include "form/FormFonts.h"

namespace orvantel::win32 {

struct FontDeleter {
  void operator()(HFONT font) const noexcept { DeleteObject(font); }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// The typeface's designed family at its pixel height scaled to dpi, of the
// default character set; Windows substitutes a family it does not have.
UniqueFont CreateControlFont(const Typeface& typeface, unsigned dpi);

// The typeface's designed family at a character height of `pixels`.
UniqueFont CreateFontOfHeight(const Typeface& typeface, int pixels);

}  // namespace orvantel::win32
