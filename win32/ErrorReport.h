// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include <exception>
#include <string>

namespace orvantel::win32 {

// The program file's name without its directory and extension: the title of
// every error box.
std::wstring ProgramTitle();

// Shows the error's box text in a modal box with the stop icon and one OK
// button, owned by owner; when it closes, the focus goes back to the control
// that had it, and nothing else changes.
void ErrorReport(HWND owner, const std::exception& error);

// Runs a message handler and gives its result. Whatever it throws goes to
// ErrorReport and the message counts as handled: no exception may unwind
// through the window manager's frames, which were not compiled for it.
template <typename Handler>
LRESULT ReportingErrors(HWND owner, Handler&& handler) noexcept {
  try {
    return handler();
  } catch (const std::exception& error) {  // EError, and bad_alloc as a last resort
    ErrorReport(owner, error);
    return 0;
  }
}

}  // namespace orvantel::win32
