// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace orvantel::win32 {

// The user's locale's decimal separator, in UTF-8 ("," in Portuguese (Brazil)).
std::string UserDecimalSeparator();

}  // namespace orvantel::win32
