#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Runs a Windows program under wine, quietly and without a display, so that no
# dialog can wait for a click; wine's \r\n line ends reach the caller as \n.
# The prefix (made by tools/cross/wine-prefix.sh) draws with wine's null
# graphics driver: programs can still make windows, hidden ones, and read their
# controls back. The user's locale is LC_ALL's (C.UTF-8 when unset).
# Usage: tools/cross/wine-run.sh [--dpi DPI] PREFIX [PROGRAM [ARGUMENT...]]
# PREFIX is made on first use, at 96 pixels per inch or DPI; without a program
# the prefix is only made ready.
set -eu
usage="usage: wine-run.sh [--dpi DPI] PREFIX [PROGRAM [ARGUMENT...]]"
if [ "${1:-}" != --in-prefix ]; then
  dpi=96
  if [ "${1:-}" = --dpi ]; then
    dpi=${2:?$usage}
    shift 2
  fi
  prefix=${1:?$usage}
  shift
  unset DISPLAY WAYLAND_DISPLAY
  # The rest runs again in the prefix's environment.
  exec sh "$(dirname "$0")/wine-prefix.sh" --headless --dpi "$dpi" --locale "${LC_ALL:-C.UTF-8}" \
    "$prefix" sh "$0" --in-prefix "$@"
fi
shift

# One caller at a time starts a server that stays half a minute after the last
# program (starting one costs most of a short program's run) with wine's
# background services, away from the caller's output: a test program's child
# would keep its pipes open, and its caller waiting, until the server ends.
# shellcheck disable=SC2016 # expanded by the inner shell
flock -o "$WINEPREFIX.lock" sh -c 'if /usr/lib/wine/wineserver -p30; then "$WINE" wineboot; fi' \
  </dev/null >/dev/null 2>&1 || true
[ $# -eq 0 ] && exit 0
# The program's status, not tr's: it comes back on a descriptor of its own.
exec 4>&1
status=$({ {
  code=0
  "$WINE" "$@" || code=$?
  echo "$code" >&3
} | tr -d '\r' >&4; } 3>&1)
exit "$status"
