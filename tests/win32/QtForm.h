// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvantel::test {

// What the tests compare the Windows window with, read from the Qt form's XML
// on its own, without the generator that made the window's table.
struct QtFormWidget {
  std::string className;
  std::string name;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::optional<int> maxLength;
};

struct QtForm {
  QtFormWidget form;  // the window itself: its geometry is the client area
  std::vector<QtFormWidget> widgets;
  std::vector<std::string> tabStops;
};

QtForm ReadQtForm(const std::string& path);

}  // namespace orvantel::test
