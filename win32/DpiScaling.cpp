// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "win32/DpiScaling.h"

namespace orvantel::win32 {

namespace {

// Looked up at run time: the program also runs where user32 lacks them.
template <typename Function>
Function User32Function(const char* name) noexcept {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  const FARPROC address = user32 != nullptr ? GetProcAddress(user32, name) : nullptr;
  // Through void (*)(), which converts to any function type without a warning.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
}

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

}  // namespace

unsigned WindowDpi(HWND window) noexcept {
  static const auto getDpiForWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
  if (getDpiForWindow != nullptr) {
    if (const UINT dpi = getDpiForWindow(window); dpi != 0) return dpi;
  }
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<unsigned>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

int ScaledLength(int length, unsigned dpi) noexcept {
  // As MulDiv rounds, halves away from zero, without the Windows API.
  const long long scaled = static_cast<long long>(length) * dpi;
  return static_cast<int>(scaled >= 0 ? (scaled + 48) / 96 : (scaled - 48) / 96);
}

FormRect ScaledPlace(const FormRect& place, unsigned dpi) noexcept {
  return {ScaledLength(place.left, dpi), ScaledLength(place.top, dpi),
          ScaledLength(place.width, dpi), ScaledLength(place.height, dpi)};
}

RECT FrameAround(int clientWidth, int clientHeight, DWORD style, DWORD extendedStyle,
                 unsigned dpi) noexcept {
  static const auto adjustForDpi =
      User32Function<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
  RECT frame{0, 0, clientWidth, clientHeight};
  if (adjustForDpi == nullptr || !adjustForDpi(&frame, style, FALSE, extendedStyle, dpi)) {
    frame = {0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
  }
  return frame;
}

}  // namespace orvantel::win32
