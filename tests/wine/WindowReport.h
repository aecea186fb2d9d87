// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// What a person would see of another program's window, read through the
// system's own messages (they cross processes for the system's controls): the
// frame's styles and rectangles, each control's class, text, place and edit
// state, the keyboard focus, and the message boxes the program has open.

#include <windows.h>

#include <string>
#include <vector>

namespace orvantel::probe {

// Every top-level window, and every descendant of a window, in the system's order.
std::vector<HWND> TopLevels();
std::vector<HWND> Children(HWND parent);

// The visible top-level window titled exactly `title`, or nullptr.
HWND FindTopLevel(const std::wstring& title);

// The window (or null) and its process's message boxes, as one JSON object.
std::string ReportWindow(HWND window);

std::string Utf8(const std::wstring& text);
std::wstring Utf16(const std::string& text);

}  // namespace orvantel::probe
