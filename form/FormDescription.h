// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "command/FieldRules.h"
#include "command/FormFonts.h"

namespace orvantel {

// What a control of the window is.
enum class ControlKind { Label, Coefficient, Exponent, Button, Result };

// A rectangle in the window's client area, at 96 pixels per inch.
struct FormRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const FormRect&, const FormRect&) = default;
};

// One control of the window, as the form describes it. Texts are UTF-8.
struct FormControl {
  const char* name;
  ControlKind kind;
  FormRect place;
  FontRole fontRole;
  int maxLength;  // 0: no limit
  const char* text;
  const char* accessibleName;         // empty for the formula's symbols
  const char* accessibleDescription;  // empty where the name says enough
  int tabOrder;                       // -1: not a tab stop
  bool framed;
  bool readOnly;
  bool rightAligned;
};

// The window's controls: first those that take no focus, then the tab stops in
// their tab order. A window that makes its controls in this order has the tab
// order the form asks for.
std::span<const FormControl> FormControls() noexcept;

// The control of that name; nullptr where the form has none.
const FormControl* FindFormControl(std::string_view name) noexcept;

// The window's title bar text and its accessible description.
std::string_view FormCaption() noexcept;
std::string_view FormAccessibleDescription() noexcept;

// The client area at 96 pixels per inch.
FormRect FormClientArea() noexcept;

// The entry field kind whose key and length rules a control of this kind follows;
// none for controls that take no typing.
std::optional<FieldKind> EntryFieldKind(ControlKind kind) noexcept;

}  // namespace orvantel
