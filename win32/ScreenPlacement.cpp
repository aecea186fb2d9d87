// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "win32/ScreenPlacement.h"

#include "command/WindowPlacement.h"
#include "form/FormDescription.h"

namespace orvantel::win32 {

POINT FittedFramePosition(const RECT& frame, int clientWidth, int clientHeight) {
  const POINT designed{DesignedWindowPlace().x, DesignedWindowPlace().y};
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  RECT work{};
  if (GetMonitorInfoW(MonitorFromPoint(designed, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
    work = monitor.rcWork;
  } else {
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  }
  const ScreenPoint place = FittedWindowPosition(
      {work.left, work.top, work.right - work.left, work.bottom - work.top},
      {-frame.left, -frame.top, frame.right - clientWidth, frame.bottom - clientHeight},
      {designed.x, designed.y, clientWidth, clientHeight});
  return {place.x, place.y};
}

}  // namespace orvantel::win32
