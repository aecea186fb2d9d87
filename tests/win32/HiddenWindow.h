// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "form/FormDescription.h"
#include "win32/DpiScaling.h"
#include "win32/TextConversion.h"
#include "win32/UMain.h"

namespace orvantel::test {

// The program's window, made but not shown: wine's null driver gives it no
// display, and the test sends it the messages a person's keys would.
class HiddenWindow : public testing::Test {
 protected:
  // The run in a prefix of another dpi names it, so that it cannot pass at 96.
  void SetUp() override {
    if (const char* dpi = std::getenv("ORVANTEL_TEST_DPI")) {
      ASSERT_EQ(win32::WindowDpi(form_.Handle()), static_cast<unsigned>(std::atoi(dpi)));
    }
  }

  HWND Control(std::string_view name) const {
    const FormControl* described = FindFormControl(name);
    const HWND control = described != nullptr ? form_.Control(described->id) : nullptr;
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  std::string Text(std::string_view name) const {
    wchar_t text[512] = {};
    GetWindowTextW(Control(name), text, 512);
    return win32::Utf8FromUtf16(text);
  }

  void SetText(std::string_view name, std::string_view text) const {
    SetWindowTextW(Control(name), win32::Utf16FromUtf8(text).c_str());
  }

  // Each character as the keyboard delivers it, after the end of the text.
  void Type(std::string_view name, std::wstring_view keys) const {
    const HWND field = Control(name);
    SendMessageW(field, EM_SETSEL, 32767, 32767);
    for (const wchar_t key : keys) SendMessageW(field, WM_CHAR, key, 1);
  }

  void ClickCalcular() const {
    const HWND button = Control("btncalc");
    SendMessageW(form_.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
  }

  win32::TForm1 form_{GetModuleHandleW(nullptr)};
};

}  // namespace orvantel::test
