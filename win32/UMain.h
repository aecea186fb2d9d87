// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "form/FormDescription.h"
#include "win32/ControlFont.h"

namespace orvantel::win32 {

// The program's window: the formula (a·X^xa + b·Y^xb)^p drawn with five entry
// fields, the "Calcular" button and the result line, laid out as the form
// describes it. The window keeps a pointer to it in GWLP_USERDATA.
class TForm1 {
 public:
  // Creates the window and its controls, hidden, at their place for the
  // monitor's dpi, with the focus to be in eda.
  explicit TForm1(HINSTANCE instance);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  HWND Handle() const noexcept { return window_; }

  // The form's control of that identifier, or null before it is made.
  HWND Control(ControlId id) const noexcept;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // The controls at their places for dpi_, and their fonts for it.
  void CreateControls();
  void CreateControl(const FormControl& control, HINSTANCE instance);
  void PlaceControls();
  void GiveFonts();
  // The window's frame on the screen at dpi_, as the placement rule puts it.
  RECT FrameOnScreen() const;

  // WM_NEXTDLGCTL: the next or previous tab stop, or the given control.
  void NextControl(WPARAM wParam, LPARAM lParam);
  void FocusFromKeyboard(HWND control);
  LRESULT FieldColours(HDC dc, HWND control) const;
  void ShowDefaultLook(HWND button, bool focused) const;

  void btncalcClick();

  std::string FieldText(ControlId id) const;

  HWND window_ = nullptr;
  std::vector<HWND> controls_;  // by IndexOf(ControlId)
  std::vector<UniqueFont> fonts_;
  unsigned dpi_ = USER_DEFAULT_SCREEN_DPI;
  HWND lastFocus_ = nullptr;  // given back when the window is activated again
};

}  // namespace orvantel::win32
