#pragma once

namespace orvantel {

// Gives the running program its version, window icon and desktop entry name.
// Call once the QApplication exists.
void ApplyProgramIdentity();

}  // namespace orvantel
