// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "command/WindowPlacement.h"

#include <gtest/gtest.h>

namespace orvantel {
namespace {

// The position is that of the frame's corner, while the size is that of the client area, so the
// margins are added to the size. An area too small for the window keeps the left and top edges
// visible and lets the others run out.
TEST(WindowPlacement, MovesTheLeastThatKeepsTheFramedWindowInsideTheArea) {
  struct Row {
    const char* label;
    ScreenRect available;
    FrameMargins frame;
    ScreenPoint expected;
  };
  // The designed window: frame's top-left at (530, 367), client area 352 × 150.
  const ScreenRect designed{530, 367, 352, 150};
  // Margins of zero, as before the frame is known: 853 - 352 = 501 is then the furthest left edge.
  const FrameMargins none;
  // Left, top, right, bottom: the framed window measures 1 + 352 + 1 = 354 by 24 + 150 + 1 = 175.
  // In an area of 853 × 533 it therefore moves to 853 - 354 = 499 and 533 - 175 = 358.
  const FrameMargins titled{1, 24, 1, 1};
  const Row rows[] = {
      {"wide screen", {0, 0, 1920, 1080}, titled, {530, 367}},
      {"frame ends on the last column and row", {0, 0, 883, 542}, {0, 24, 1, 1}, {530, 367}},
      {"one column short", {0, 0, 882, 542}, {0, 24, 1, 1}, {529, 367}},
      {"one row short", {0, 0, 883, 541}, {0, 24, 1, 1}, {530, 366}},
      {"1280×800 at 150 %", {0, 0, 853, 533}, titled, {499, 358}},
      {"1280×800 at 150 %, no frame yet", {0, 0, 853, 533}, none, {501, 367}},
      {"800×600", {0, 0, 800, 600}, titled, {446, 367}},
      {"panel at the top", {0, 40, 1024, 728}, titled, {530, 367}},
      {"panel at the bottom", {0, 0, 1024, 500}, titled, {530, 325}},
      {"area right of a side panel, window left of it", {600, 0, 1000, 1080}, titled, {600, 367}},
      {"second screen to the left", {-1280, 0, 1280, 1024}, titled, {-354, 367}},
      {"exactly the window's size", {0, 0, 354, 175}, titled, {0, 0}},
      {"narrower than the window", {10, 0, 300, 1080}, titled, {10, 367}},
      {"lower than the window", {0, 20, 1920, 100}, titled, {530, 20}},
      {"smaller both ways", {5, 7, 200, 100}, titled, {5, 7}},
  };
  for (const Row& row : rows) {
    const ScreenPoint place = FittedWindowPosition(row.available, row.frame, designed);
    EXPECT_EQ(place.x, row.expected.x) << row.label;
    EXPECT_EQ(place.y, row.expected.y) << row.label;
  }
}

}  // namespace
}  // namespace orvantel
