// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "command/WindowPlacement.h"

#include <algorithm>

namespace orvantel {

namespace {

// The start nearest to designed of a span of the given length inside [low, high).
int Fit(int designed, int length, int low, int high) {
  return std::max(low, std::min(designed, high - length));
}

}  // namespace

ScreenPoint FittedWindowPosition(const ScreenRect& available, const FrameMargins& frame,
                                 const ScreenRect& designed) {
  const int width = frame.left + designed.width + frame.right;
  const int height = frame.top + designed.height + frame.bottom;
  return {Fit(designed.left, width, available.left, available.left + available.width),
          Fit(designed.top, height, available.top, available.top + available.height)};
}

}  // namespace orvantel
