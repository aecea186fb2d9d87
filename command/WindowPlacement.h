// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace orvantel {

struct ScreenPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// A rectangle by its top-left corner and size, in the screen's pixels.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The frame's widths around a window's client area.
struct FrameMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Where a window goes so that all of it, frame included, lies inside the
// screen's available area: at its designed place when it fits there, otherwise
// the least move that makes it fit; a window larger than the area keeps its
// top-left corner at the area's.
//   available: the screen's available area
//   frame: the frame's widths around the client area
//   designed: the frame's designed top-left and the client area's size
// Gives the frame's top-left.
ScreenPoint FittedWindowPosition(const ScreenRect& available, const FrameMargins& frame,
                                 const ScreenRect& designed);

}  // namespace orvantel
