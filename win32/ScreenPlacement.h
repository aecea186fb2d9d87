// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

namespace orvantel::win32 {

// Where the window's frame goes: its designed place when all of it fits the work
// area of the monitor there, otherwise the least move that fits.
//   frame: the frame around a client area from (0, 0), as FrameAround gives it
POINT FittedFramePosition(const RECT& frame, int clientWidth, int clientHeight);

}  // namespace orvantel::win32
