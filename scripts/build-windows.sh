#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Builds the Windows program for x86_64 and i686 (mingw-w64, presets windows and
# windows-i686) and packs it into BUILD/windows-dist/, made anew:
#   orvantel-VERSION-x64.msi   the installer (wixl, from msitools)
#   orvantel-VERSION-x64.zip   the portable program, 64-bit
#   orvantel-VERSION-x86.zip   the portable program, 32-bit
# each with the licence and the third-party notices.
#   sh scripts/build-windows.sh [BUILD]    (default build: build/windows,
#                                          build/windows-i686, build/windows-dist)
# Every file is the same bytes on every build of a commit: SOURCE_DATE_EPOCH
# (tools/release/version.sh) dates the zips' entries and the installer.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine64 googletest wixl \
  msitools python3 python3-olefile librsvg2-bin

build=${1:-build}
SOURCE_DATE_EPOCH=$(sh tools/release/version.sh epoch)
export SOURCE_DATE_EPOCH
version=$(sh tools/release/version.sh version)
dist=$build/windows-dist
rm -rf "$dist"
mkdir -p "$dist"

for preset in windows windows-i686; do
  cmake --preset $preset -B "$build/$preset" >/dev/null
  cmake --build "$build/$preset" --target orvantel_win32
done
x64=$build/windows/win32/orvantel.exe
x86=$build/windows-i686/win32/orvantel.exe

for program in "x64=$x64" "x86=$x86"; do
  /usr/bin/python3 packaging/windows/portable_zip.py "$dist/orvantel-$version-${program%%=*}.zip" \
    orvantel.exe="${program#*=}" LICENSE.txt=LICENSE THIRD-PARTY-NOTICES.txt=packaging/THIRD-PARTY-NOTICES
done

sh packaging/windows/build-msi.sh "$version" "$x64" "$dist/orvantel-$version-x64.msi"

ls -l "$dist"
