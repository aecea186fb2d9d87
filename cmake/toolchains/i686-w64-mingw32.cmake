# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# 32-bit Windows with Debian's mingw-w64; its programs need wine32 to run.
set(ORVANTEL_MINGW_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
# Doubles in SSE2 registers, each step rounded to binary64 as in the 64-bit
# program (the engine rounds in integers and would give the same texts on x87).
# Windows keeps 32-bit stacks aligned to 4 bytes only, so functions it calls
# back realign theirs for SSE spills.
string(APPEND CMAKE_CXX_FLAGS_INIT " -msse2 -mfpmath=sse -mstackrealign")
