// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace orvantel::test {

// The five field texts in the window's order; a field left out holds "1".
struct FieldTexts {
  std::string_view a = "1";
  std::string_view b = "1";
  std::string_view xa = "1";
  std::string_view xb = "1";
  std::string_view p = "1";
};

}  // namespace orvantel::test
