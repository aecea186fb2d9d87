// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "command/CalculateCommand.h"
#include "command/FieldRules.h"
#include "command/WindowPlacement.h"
#include "form/ControlId.h"
#include "form/FormFonts.h"

namespace orvantel {

// What a control of the window is.
enum class ControlKind { Label, Coefficient, Exponent, Button, Result };

// What the command takes a control as; labels have none.
enum class ControlRole { None, A, B, Xa, Xb, P, Result, Calculate };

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
  ControlId id;
  ControlKind kind;
  ControlRole role;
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
  std::optional<ControlId> sitsOn;  // a coefficient: the letter its text shares a baseline with
  std::optional<ControlId> buddy;   // a label: the field it names
  bool fitsWidestText;              // the font shrinks until the widest text typing gives fits
  bool selectsOnEntry;              // the whole text is selected when the keyboard brings the focus
  bool formulaSymbol;               // a drawn part of the formula, which assistive technology skips
};

// The window's controls: first those that take no focus, then the tab stops in
// their tab order. A window that makes its controls in this order has the tab
// order the form asks for.
std::span<const FormControl> FormControls() noexcept;

// The control of that name; nullptr where the form has none.
const FormControl* FindFormControl(std::string_view name) noexcept;

// The control of that identifier, the table's entry at its index.
const FormControl& FormControlOf(ControlId id) noexcept;
constexpr std::size_t IndexOf(ControlId id) noexcept { return static_cast<std::size_t>(id); }

// The label that names the control; none where the form names it by its
// accessible name alone.
std::optional<ControlId> NamingLabel(ControlId field) noexcept;

// The command's entry fields in the order it takes them: a, b, xa, xb, p.
std::span<const ControlId> CommandInputs() noexcept;

// The texts of the command's fields, each read from the control in its role.
struct InputTexts {
  std::string a, b, xa, xb, p;
  CalculateFields Fields() const noexcept { return {a, b, xa, xb, p}; }
};
InputTexts ReadInputs(const std::function<std::string(ControlId)>& textOf);

// The window's title bar text and its accessible description.
std::string_view FormCaption() noexcept;
std::string_view FormAccessibleDescription() noexcept;

// The client area at 96 pixels per inch.
FormRect FormClientArea() noexcept;

// Where the window's frame opens when the screen has room for it.
ScreenPoint DesignedWindowPlace() noexcept;

// The entry field kind whose key and length rules a control of this kind follows;
// none for controls that take no typing.
std::optional<FieldKind> EntryFieldKind(ControlKind kind) noexcept;

}  // namespace orvantel
