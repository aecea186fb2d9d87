// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

namespace orvantel {

// Where a window goes so that all of it, frame included, lies inside the
// screen's available area: at its designed place when it fits there, otherwise
// the least move that makes it fit; a window larger than the area keeps its
// top-left corner at the area's.
//   available: the screen's available area
//   frame: the frame's widths around the client area
//   designed: the frame's designed top-left and the client area's size
// Gives the frame's top-left, as QWidget::move takes it.
QPoint FittedWindowPosition(const QRect& available, const QMargins& frame, const QRect& designed);

}  // namespace orvantel
