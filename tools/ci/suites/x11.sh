#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# The window in an X11 session (Xvfb, openbox): the controls' texts whole in the
# session's fonts, the placement at 150 %, the paste paths with the middle click,
# the journeys' results and boxes typed with xdotool, the boxes read through the
# accessibility bus.
#   sh tools/ci/suites/x11.sh [BUILD]   (BUILD: a native build, build/release by default)
set -eu
cd "$(dirname "$0")/../../.."
build=${1:-build/release}
. tools/ci/needs.sh
needs Xvfb:xvfb openbox xdotool xclip xwininfo:x11-utils xprop:x11-utils xwd:x11-apps \
  convert:imagemagick dbus-daemon
needs_python pyatspi:python3-pyatspi

/usr/bin/python3 tests/x11/journey.py "$build"
