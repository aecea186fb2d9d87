// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include <windows.h>

#include "win32/UMain.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  orvantel::win32::TForm1 form(instance);
  const HWND window = form.Handle();
  if (window == nullptr) return 1;
  ShowWindow(window, show);
  SetFocus(form.Control(orvantel::ControlId::eda));
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // The dialog manager moves the focus with Tab and presses the focused button.
    if (!IsDialogMessageW(window, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return static_cast<int>(message.wParam);
}
