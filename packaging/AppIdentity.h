#pragma once

// Gives the running program its version, window icon and desktop entry name.
// Call once the QApplication exists.
void ApplyProgramIdentity();
