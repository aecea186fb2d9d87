// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <iterator>

#include "tests/ui/WindowFixture.h"
#include "ui/WindowPlacement.h"

namespace orvantel::test {
namespace {

TEST(WindowPlacement, MovesTheLeastThatKeepsTheFramedWindowInsideTheArea) {
  struct Row {
    const char* label;
    QRect available;
    QMargins frame;  // left, top, right, bottom
    QPoint expected;
  };
  // The designed window: frame's top-left at (530, 367), client area 352 × 150.
  const QRect designed(530, 367, 352, 150);
  const QMargins none;
  const QMargins titled(1, 24, 1, 1);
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
    EXPECT_EQ(FittedWindowPosition(row.available, row.frame, designed), row.expected) << row.label;
  }
}

// Runs once per screen the test build configures (tests/ui/screens/).
using PlacedWindow = WindowTest;

TEST_F(PlacedWindow, OpensAtItsDesignedPlaceOnlyWhenAllOfItFitsThere) {
  struct Row {
    const char* screen;
    QRect available;
    QPoint expected;
  };
  // The offscreen platform draws a frame of 2 pixels, 1 at 150 %.
  const Row rows[] = {
      {"the platform's default, 800×800", {0, 0, 800, 800}, {800 - 356, 367}},
      {"1920×1080", {0, 0, 1920, 1080}, {530, 367}},
      {"1280×800 at 150 %", {0, 0, 853, 533}, {853 - 354, 367}},
      {"640×480", {0, 0, 640, 480}, {640 - 356, 480 - 154}},
  };
  const QRect available = form_.screen()->availableGeometry();
  const Row* row = std::find_if(std::begin(rows), std::end(rows),
                                [&](const Row& r) { return r.available == available; });
  ASSERT_NE(row, std::end(rows)) << "no expectation for a screen of " << available.width() << "×"
                                 << available.height();
  EXPECT_EQ(form_.pos(), row->expected) << row->screen;
  EXPECT_TRUE(available.contains(form_.frameGeometry())) << row->screen;
  EXPECT_EQ(form_.size(), QSize(352, 150)) << row->screen;
}

}  // namespace
}  // namespace orvantel::test
