#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Cross-builds the engine and the command with their tests for 64-bit Windows
# (mingw-w64; no window, as Debian has no Qt for MinGW) in build/windows, with
# GoogleTest built from Debian's sources, and runs the tests under wine without
# a display. On Debian 12, installs what is missing (as root, or through sudo).
set -eu
cd "$(dirname "$0")/../.."
sh scripts/setup.sh g++-mingw-w64-x86-64-posix wine64 googletest

prefix="$PWD/build/windows/wine"
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
# wine's server outlives the tests by half a minute; it is not needed after them.
trap 'WINEPREFIX="$prefix" "$wineserver" -k 2>/dev/null || true' EXIT

cmake --preset windows
cmake --build --preset windows
ctest --preset windows -j "$(nproc)" --timeout 600
