#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Cross-builds the whole project for 64-bit ARM Linux, window included, in
# build/arm64; runs every test under qemu user emulation (the window offscreen);
# builds the arm64 Debian package and starts the program it holds, also under
# qemu. All of it runs in a fresh Debian 12 root with the arm64 architecture
# (tools/debian/arm64-root.sh, in build/roots/arm64, removed after), so that
# this machine's dpkg keeps its architectures and packages. The checkout's
# files are copied in at the same path, and build/arm64 comes back out, also
# when a step fails, for tools/hardening/linux.sh and for reading the logs.
#   sh tools/cross/arm64.sh    (as root, in a git checkout)
set -eu
cd "$(dirname "$0")/../.."
sh scripts/setup.sh debootstrap git
checkout=$PWD
root=build/roots/arm64

bring_back() {
  if [ -d "$root$checkout/build/arm64" ]; then
    rm -rf build/arm64
    mv "$root$checkout/build/arm64" build/arm64
  fi
  sh tools/debian/root.sh remove "$root"
}
trap bring_back EXIT
# The emulator, the tests' libraries, and the fonts the window's tests draw
# with (scripts/setup.sh's).
sh tools/debian/arm64-root.sh "$root" qemu-user-static libgtest-dev:arm64 libbenchmark-dev:arm64 \
  fonts-dejavu-core fonts-liberation2
sh tools/debian/copy-checkout.sh "$root"
sh tools/debian/root.sh run "$root" sh -c "cd $checkout && sh tools/cross/arm64-checks.sh"
