// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace orvantel {

// Gives the running program its version, window icon and desktop entry name.
// Call once the QApplication exists.
void ApplyProgramIdentity();

}  // namespace orvantel
