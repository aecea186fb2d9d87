// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <string_view>

namespace orvantel {

// A control's font: its designed family first, then free families that Debian
// ships, in the order they come closest; the character height in pixels at 96
// pixels per inch.
struct Typeface {
  std::array<const char*, 3> families;
  int pixelHeight;
  bool bold;
};

// The window's font, which "Resultado" and the button keep.
const Typeface& FormTypeface() noexcept;

// The font of the control of that name in the window's layout: its own, or the
// window's.
const Typeface& ControlTypeface(std::string_view control) noexcept;

}  // namespace orvantel
