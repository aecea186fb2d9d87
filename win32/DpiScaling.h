// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include "form/FormDescription.h"

namespace orvantel::win32 {

// The pixels per inch of the monitor the window is on. Where Windows has no
// per-monitor scaling (before Windows 10 1607, and wine 8), the system's.
unsigned WindowDpi(HWND window) noexcept;

// A length designed at 96 pixels per inch, at dpi, rounded to the nearest pixel.
int ScaledLength(int length, unsigned dpi) noexcept;

// A place in the client area designed at 96 pixels per inch, at dpi.
FormRect ScaledPlace(const FormRect& place, unsigned dpi) noexcept;

// The frame's rectangle around a client area from (0, 0) of the given size, for a
// window of these styles at dpi: negative left and top.
RECT FrameAround(int clientWidth, int clientHeight, DWORD style, DWORD extendedStyle,
                 unsigned dpi) noexcept;

}  // namespace orvantel::win32
