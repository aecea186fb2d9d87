#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# The 32-bit program's unit tests and the journey under wine32, in a throwaway
# Debian 12 root with the i386 architecture, from a build of its own.
#   sh tools/ci/suites/windows32.sh
set -eu
cd "$(dirname "$0")/../../.."
. tools/ci/needs.sh
needs_root "for the Debian root"
needs debootstrap git i686-w64-mingw32-g++-posix:g++-mingw-w64-i686-posix

sh tools/cross/windows32.sh
