#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Cross-built with Debian's arm64 packages: every test, the window offscreen,
# and the .deb, in a throwaway Debian 12 root with the arm64 architecture,
# under qemu. Then the hardening of both Linux programs (hardening-check), the
# native one from BUILD.
#   sh tools/ci/suites/arm64.sh [BUILD]   (BUILD: a native build, build/release by default)
set -eu
cd "$(dirname "$0")/../../.."
build=${1:-build/release}
. tools/ci/needs.sh
needs_root "for the Debian root"
needs debootstrap git hardening-check:devscripts aarch64-linux-gnu-objdump:binutils-aarch64-linux-gnu

sh tools/cross/arm64.sh
sh tools/hardening/linux.sh "$build" build/arm64
