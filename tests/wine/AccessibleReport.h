// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// What a screen reader reads of another program's window through Microsoft
// Active Accessibility: each control's accessible name and role, from the
// object AccessibleObjectFromWindow gives for its client area.

#include <windows.h>

#include <string>

namespace orvantel::probe {

// A JSON object: "wine", whether the system is wine (whose oleacc differs
// from Windows' in places), and "controls", one {hwnd, name, role} for
// each child window of `window` in the window's order.
std::string ReportAccessible(HWND window);

}  // namespace orvantel::probe
