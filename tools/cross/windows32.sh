#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# The 32-bit Windows program run as the 64-bit one is: its unit tests (ctest,
# preset windows-i686) and the journey under wine32, in a 32-bit Windows
# prefix. Built here with mingw-w64 into build/windows32, a folder of its own
# beside the windows-i686 preset's, as it names another python3; run in a fresh
# Debian 12 root with the i386 architecture (build/roots/wine32, removed after),
# so that this machine's dpkg keeps its architectures. The checkout and the
# build are copied in at the same path, where the tests look for them; the
# journey's picture comes back to build/windows32/journey/window.png.
#   sh tools/cross/windows32.sh    (as root)
set -eu
cd "$(dirname "$0")/../.."
sh scripts/setup.sh g++-mingw-w64-i686-posix googletest python3 debootstrap
checkout=$PWD
root=build/roots/wine32
# wine32 alone: its prefixes are 32-bit Windows. mingw-w64's objdump for the
# imports test; the fonts this machine has (scripts/setup.sh), which wine draws
# the designed families with; the journey's desktop and tools; the locales the
# separator tests ask for.
packages="wine32:i386 binutils-mingw-w64-i686 cmake fonts-dejavu-core fonts-liberation2 xvfb
  openbox xdotool x11-utils x11-apps imagemagick python3 locales"

# The tests run inside the root, so they name the python3 that Debian puts at the
# same path there, not whichever python3 comes first on this machine's PATH.
build=build/windows32
cmake --preset windows-i686 -B $build -DPython3_EXECUTABLE=/usr/bin/python3 >/dev/null
cmake --build $build

trap 'sh tools/debian/root.sh remove "$root"' EXIT
sh tools/debian/foreign-root.sh i386 "$root" $packages
sh tools/debian/copy-checkout.sh "$root"
# The build without its wine prefixes, which belong to this machine's wine.
tar -c --exclude='./wine*' --exclude=./journey -C $build . |
  (mkdir -p "$root$checkout/$build" && tar -x -C "$root$checkout/$build")
sh tools/debian/root.sh run "$root" sh -ec "
  printf 'pt_BR.UTF-8 UTF-8\nen_US.UTF-8 UTF-8\n' >/etc/locale.gen
  locale-gen >/dev/null
  cd $checkout
  # The prefix first: ctest lists each program's tests through wine, within seconds.
  tools/cross/wine-run.sh $build/wine
  # Once more where a test fails: 32-bit wine's loader has crashed at exit, after
  # every check of the test had passed, on a loaded machine of two cores. A
  # fault of the test's own fails again.
  ctest --test-dir $build --output-on-failure -j \$(nproc) --timeout 600 --repeat until-pass:2
  python3 tests/wine/journey.py $build
"
mkdir -p $build/journey
cp "$root$checkout/$build/journey/window.png" $build/journey/
