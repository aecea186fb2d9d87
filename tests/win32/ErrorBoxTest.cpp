// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// Every failure of "Calcular" in the hidden window: the box that the window's
// one error handler shows, read and closed as a person would by a timer that
// runs inside the box's own message loop.

#include <gtest/gtest.h>

#include <string>

#include "tests/shared/FailureCases.h"
#include "tests/win32/HiddenWindow.h"
#include "win32/DecimalSeparator.h"
#include "win32/TextConversion.h"

namespace orvantel::test {
namespace {

struct SeenBox {
  int count = 0;
  std::wstring title;
  std::wstring text;
  bool stopIcon = false;
};

SeenBox seen;

BOOL CALLBACK ReadBoxChild(HWND child, LPARAM) {
  wchar_t text[512] = {};
  GetWindowTextW(child, text, 512);
  wchar_t windowClass[16] = {};
  GetClassNameW(child, windowClass, 16);
  if (lstrcmpiW(windowClass, L"Static") != 0) return TRUE;
  const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
  if (icon != nullptr && icon == LoadIconW(nullptr, IDI_HAND)) seen.stopIcon = true;
  if (text[0] != L'\0') seen.text = text;
  return TRUE;
}

BOOL CALLBACK CloseBox(HWND window, LPARAM) {
  wchar_t windowClass[16] = {};
  GetClassNameW(window, windowClass, 16);
  if (lstrcmpW(windowClass, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
  ++seen.count;
  wchar_t title[64] = {};
  GetWindowTextW(window, title, 64);
  seen.title = title;
  EnumChildWindows(window, ReadBoxChild, 0);
  PostMessageW(window, WM_COMMAND, IDOK, 0);  // its OK button
  return FALSE;
}

void CALLBACK CloseBoxOnTimer(HWND, UINT, UINT_PTR timer, DWORD) {
  EnumThreadWindows(GetCurrentThreadId(), CloseBox, 0);
  if (seen.count > 0) KillTimer(nullptr, timer);
}

using ErrorBox = HiddenWindow;

TEST_F(ErrorBox, ShowsEachFailureAndLeavesFieldsResultAndFocusAsTheyWere) {
  const bool comma = win32::UserDecimalSeparator() == ",";
  ClickCalcular();
  ASSERT_EQ(Text("edres"), "X + Y");
  for (const FailureCase& failure : kFailureCases) {
    const FieldTexts& fields = failure.fields;
    // The rows are written for ",": where it is not the separator, the row that
    // turns on it would give another box.
    const bool onSeparator = std::string(fields.a).find_first_of(",.") != std::string::npos;
    if (onSeparator && !comma) continue;
    const std::pair<const char*, std::string_view> texts[] = {{"eda", fields.a},
                                                              {"edb", fields.b},
                                                              {"edxa", fields.xa},
                                                              {"edxb", fields.xb},
                                                              {"edxp", fields.p}};
    for (const auto& [name, text] : texts) SetText(name, text);
    SetFocus(Control("btncalc"));

    seen = {};
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, CloseBoxOnTimer);
    ClickCalcular();
    KillTimer(nullptr, timer);

    EXPECT_EQ(seen.count, 1) << failure.name;
    EXPECT_EQ(seen.title, L"win32_tests") << failure.name;
    EXPECT_TRUE(seen.stopIcon) << failure.name;
    EXPECT_EQ(win32::Utf8FromUtf16(seen.text), failure.box) << failure.name;
    EXPECT_EQ(Text("edres"), "X + Y") << failure.name;
    for (const auto& [name, text] : texts) EXPECT_EQ(Text(name), text) << failure.name;
    EXPECT_EQ(GetFocus(), Control("btncalc")) << failure.name;
  }
}

}  // namespace
}  // namespace orvantel::test
