// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace orvantel {

// The title of the program's boxes: its file's name without the folders before
// it (either slash) and without its last extension, "orvantel" for
// C:\Programas\orvantel.exe or /usr/bin/orvantel. UTF-8 in and out.
std::string ProgramTitle(std::string_view programPath);

}  // namespace orvantel
