// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <iterator>

#include "tests/ui/WindowFixture.h"

namespace orvantel::test {
namespace {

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
