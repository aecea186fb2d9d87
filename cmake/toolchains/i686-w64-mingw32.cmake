# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# 32-bit Windows with Debian's mingw-w64; its programs need wine32 to run.
set(ORVANTEL_MINGW_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
# Doubles in SSE2 registers round each step to binary64, as the engine needs (x87
# registers would keep 80 bits). Windows keeps 32-bit stacks aligned to 4 bytes
# only, so functions it calls back realign theirs for SSE spills.
string(APPEND CMAKE_CXX_FLAGS_INIT " -msse2 -mfpmath=sse -mstackrealign")
