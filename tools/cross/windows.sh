#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Cross-builds the native Windows program (win32/) with the engine and the
# command and their tests for 64-bit Windows (mingw-w64) in build/windows, with
# GoogleTest built from Debian's sources, and runs the tests under wine without
# a display; then the 32-bit program alone in build/windows-i686, its imports
# and flags checked (its tests need wine32: tools/cross/windows32.sh builds and
# runs them in a root of their own). Prints each
# program's size. On Debian 12, installs what is missing (as root, or through sudo).
set -eu
cd "$(dirname "$0")/../.."
sh scripts/setup.sh g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine64 googletest \
  python3 librsvg2-bin

prefix="$PWD/build/windows/wine"
# wine's server outlives the tests by half a minute; it is not needed after them.
# It is found in the prefix's environment, with the settings of wine-run.sh's.
trap '[ ! -f "$prefix/orvantel-prefix" ] || sh tools/cross/wine-prefix.sh --headless \
  --locale "${LC_ALL:-C.UTF-8}" "$prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT

cmake --preset windows
cmake --build --preset windows
ctest --preset windows -j "$(nproc)" --timeout 600

cmake --preset windows-i686
cmake --build --preset windows-i686 --target orvantel_win32
for check in ImportedDlls ProgramHardening; do
  cmake -DOBJDUMP=i686-w64-mingw32-objdump -DPROGRAM=build/windows-i686/win32/orvantel.exe \
    -P tests/win32/$check.cmake >/dev/null
done
for program in build/windows/win32/orvantel.exe build/windows-i686/win32/orvantel.exe; do
  echo "$program: $(wc -c <"$program") bytes"
done
