#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# One journey through the window in a headless sway session, typed with wtype
# and read back through the AT-SPI bus.
#   sh tools/ci/suites/wayland.sh [BUILD]   (BUILD: a native build, build/release by default)
set -eu
cd "$(dirname "$0")/../../.."
build=${1:-build/release}
. tools/ci/needs.sh
needs sway wtype grim wl-copy:wl-clipboard dbus-daemon setpriv:util-linux
needs_python pyatspi:python3-pyatspi

/usr/bin/python3 tests/wayland/journey.py "$build"
