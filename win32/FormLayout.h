// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <span>
#include <string_view>

namespace orvantel::win32 {

enum class ControlKind { Label, Field, Button };

// A rectangle in the window's client area.
struct ClientRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ClientRect&, const ClientRect&) = default;
};

// One control of the window as the Qt form lays it out, at 96 pixels per inch.
struct ControlLayout {
  const char* name;
  ControlKind kind;
  ClientRect place;
  const char* text;            // UTF-8
  const char* accessibleName;  // UTF-8; empty for the formula's symbols
  int maxLength;               // 0: no limit
  int tabOrder;                // -1: not a tab stop
  bool framed;
  bool readOnly;
  bool rightAligned;
};

// The window's controls, tab stops last and in their tab order, which is the
// order the dialog manager walks them in when they are created in this order.
std::span<const ControlLayout> FormControls() noexcept;

std::string_view FormCaption() noexcept;

// The client area at the given pixels per inch.
ClientRect FormClientArea(unsigned dpi) noexcept;

// A length designed at 96 pixels per inch, at dpi, rounded to the nearest pixel.
int ScaledLength(int length, unsigned dpi) noexcept;

// A control's place at dpi.
ClientRect ScaledPlace(const ClientRect& place, unsigned dpi) noexcept;

}  // namespace orvantel::win32
