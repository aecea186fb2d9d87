// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

namespace orvantel {

// Plain decimal digits, "-" first when negative.
std::string IntegerText(int64_t n);

}  // namespace orvantel
