// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <span>

namespace orvantel {

// A control's font: its designed family first, then free families that Debian
// ships, in the order they come closest; the character height in pixels at 96
// pixels per inch.
struct Typeface {
  std::span<const char* const> families;
  int pixelHeight;
  bool bold;
};

// What a control's text is in the formula, which decides its font; the form
// gives each control one.
enum class FontRole {
  Bracket,      // the parentheses around a·X^xa + b·Y^xb
  Letter,       // X and Y
  Operator,     // the + between the terms
  Coefficient,  // the fields a and b
  Exponent,     // the fields xa and xb
  Power,        // the field p
  Button,       // "Calcular"
  Caption,      // "Resultado"
  Result,       // the result line
};

// The role's typeface, as the form states it. Roles of one typeface share the
// object.
const Typeface& RoleTypeface(FontRole role) noexcept;

// The window's font, which the caption and the button keep.
const Typeface& FormTypeface() noexcept;

}  // namespace orvantel
