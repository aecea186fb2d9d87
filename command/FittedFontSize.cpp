// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "command/FittedFontSize.h"

#include <algorithm>
#include <string>

#include "command/FieldRules.h"

namespace orvantel {

namespace {

double WidestTypedWidth(FieldKind kind, int pixelSize, const TextWidthAt& width) {
  char widest = '\0';
  double widestWidth = 0;
  // The characters a field takes from the keyboard are all printable ASCII.
  for (char key = ' '; key <= '~'; ++key) {
    if (JudgeKey(kind, static_cast<char32_t>(key)) != KeyVerdict::Accept) continue;
    const double keyWidth = width(pixelSize, std::string_view(&key, 1));
    if (widest == '\0' || keyWidth > widestWidth) {
      widest = key;
      widestWidth = keyWidth;
    }
  }
  return width(pixelSize, std::string(FieldMaxLength(kind), widest));
}

}  // namespace

int FittedPixelSize(FieldKind kind, int designedPixelSize, double room, const TextWidthAt& width) {
  const double designedWidth = WidestTypedWidth(kind, designedPixelSize, width);
  if (designedWidth <= room) return designedPixelSize;
  // Start where proportional advances would just fit; hinting rounds each
  // advance, so the largest size that fits may lie on either side.
  const auto fits = [&](int size) { return WidestTypedWidth(kind, size, width) <= room; };
  int size =
      std::clamp(static_cast<int>(designedPixelSize * room / designedWidth), 1, designedPixelSize);
  while (size + 1 < designedPixelSize && fits(size + 1)) ++size;
  while (size > 1 && !fits(size)) --size;
  return size;
}

}  // namespace orvantel
