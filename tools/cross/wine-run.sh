#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Runs a Windows program under wine, quietly and without a display, so that no
# dialog can wait for a click; wine's \r\n line ends reach the caller as \n.
# The prefix draws with wine's null graphics driver: programs can still make
# windows, hidden ones, and read their controls back.
# Usage: tools/cross/wine-run.sh [--dpi DPI] PREFIX [PROGRAM [ARGUMENT...]]
# PREFIX is wine's C: drive and registry, made on first use, at 96 pixels per
# inch or DPI; without a program the prefix is only made ready.
set -euo pipefail
dpi=96
if [ "${1:-}" = --dpi ]; then
  dpi=${2:?usage: wine-run.sh [--dpi DPI] PREFIX [PROGRAM [ARGUMENT...]]}
  shift 2
fi
WINEPREFIX=$(realpath -m "${1:?usage: wine-run.sh PREFIX [PROGRAM [ARGUMENT...]]}")
shift
export WINEPREFIX WINEDEBUG=-all
# No offers to install Mono or Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

# One caller at a time readies wine: makes the prefix, and starts a server that
# stays half a minute after the last program (starting one costs most of a short
# program's run) with wine's background services. Those are started here, away
# from the caller's output: a test program's child would keep its pipes open, and
# its caller waiting, until the server ends.
mkdir -p "$(dirname "$WINEPREFIX")"
flock -o "$WINEPREFIX.lock" sh -c '
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    "$1" wineboot --init
    "$1" reg add "HKCU\\Software\\Wine\\Drivers" /v Graphics /d null /f
    "$1" reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d "$3" /f
    # The desktop that wineboot started keeps the driver it began with.
    "$2" -w
  fi
  if "$2" -p30; then "$1" wineboot; fi' sh "$wine" "$wineserver" "$dpi" </dev/null >/dev/null 2>&1 || true
[ $# -eq 0 ] && exit 0
"$wine" "$@" | tr -d '\r'
