#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Builds the Windows program for x86_64 and i686 (mingw-w64, presets windows and
# windows-i686) and packs it into build/windows-dist/:
#   orvantel-VERSION-x64.msi   the installer (wixl, from msitools)
#   orvantel-VERSION-x64.zip   the portable program, 64-bit
#   orvantel-VERSION-x86.zip   the portable program, 32-bit
# The .exe files and the zips are the same bytes on every build of a commit:
# SOURCE_DATE_EPOCH, the commit's time unless set, dates the zips' entries. wixl
# writes a random package code and the build time into every MSI (its tables
# are the same: tools/release/compare-msi.sh compares two builds by them).
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine64 googletest wixl python3 \
  librsvg2-bin

SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
version=$(sed -n 's/^project(Orvantel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
dist=build/windows-dist
mkdir -p "$dist"

for preset in windows windows-i686; do
  cmake --preset $preset >/dev/null
  cmake --build --preset $preset --target orvantel_win32
done
x64=build/windows/win32/orvantel.exe
x86=build/windows-i686/win32/orvantel.exe

/usr/bin/python3 packaging/windows/portable_zip.py "$dist/orvantel-$version-x64.zip" \
  orvantel.exe="$x64" LICENSE.txt=LICENSE
/usr/bin/python3 packaging/windows/portable_zip.py "$dist/orvantel-$version-x86.zip" \
  orvantel.exe="$x86" LICENSE.txt=LICENSE

sh packaging/windows/build-msi.sh "$version" "$x64" "$dist/orvantel-$version-x64.msi"

ls -l "$dist"
