#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Cross-built with mingw-w64: the native program for x86-64 and i686, its unit
# tests and the engine and command tests under wine, both programs' PE flags
# (ASLR, DEP) and stack protector checked from objdump -p. Then both .exe files,
# the zips and the msi into build/windows-dist (wixl from msitools), the journey
# and the installer check in Xvfb with openbox, driven by xdotool and read back
# by the probe, x11-apps and ImageMagick for the window's picture. Both with an
# empty home folder and a /tmp of their own, which they must leave as they found
# them (host-untouched.sh).
#   sh tools/ci/suites/windows.sh
set -eu
cd "$(dirname "$0")/../../.."
. tools/ci/needs.sh
needs_root "for a /tmp of its own"
needs x86_64-w64-mingw32-g++-posix:g++-mingw-w64-x86-64-posix i686-w64-mingw32-g++-posix:g++-mingw-w64-i686-posix \
  /usr/lib/wine/wine64:wine64 wixl msiinfo:msitools Xvfb:xvfb openbox xdotool convert:imagemagick rsvg-convert:librsvg2-bin

sh tools/cross/host-untouched.sh sh tools/cross/windows.sh
sh tools/cross/host-untouched.sh sh -ec '
  sh scripts/build-windows.sh
  sh packaging/windows/check-msi.sh build/windows-dist/orvantel-*-x64.msi build/windows/win32/orvantel.exe
  cmake --build --preset windows --target orvantel_probe bare_win32_window bare_win32_window_manifest
  /usr/bin/python3 tests/wine/journey.py build/windows
  /usr/bin/python3 tests/wine/installer.py build/windows build/windows-dist'
