// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "win32/FormLayout.h"

#include "win32/FormLayoutTable.h"

namespace orvantel::win32 {

std::span<const ControlLayout> FormControls() noexcept { return generated::kControls; }

std::string_view FormCaption() noexcept { return generated::kCaption; }

ClientRect FormClientArea(unsigned dpi) noexcept {
  return ScaledPlace({0, 0, generated::kClientWidth, generated::kClientHeight}, dpi);
}

int ScaledLength(int length, unsigned dpi) noexcept {
  // As MulDiv rounds, halves away from zero, without the Windows API.
  const long long scaled = static_cast<long long>(length) * dpi;
  return static_cast<int>(scaled >= 0 ? (scaled + 48) / 96 : (scaled - 48) / 96);
}

ClientRect ScaledPlace(const ClientRect& place, unsigned dpi) noexcept {
  return {ScaledLength(place.left, dpi), ScaledLength(place.top, dpi),
          ScaledLength(place.width, dpi), ScaledLength(place.height, dpi)};
}

}  // namespace orvantel::win32
