#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# The one way this project makes a wine prefix, and runs a command in it.
#   tools/cross/wine-prefix.sh [--dpi DPI] [--locale LOCALE] [--headless] PREFIX [COMMAND...]
# Makes PREFIX (wine's C: drive and registry) on first use, at DPI pixels per
# inch (96) and the user locale LOCALE (C.UTF-8; pt_BR.UTF-8 gives ","), with
# wine's null graphics driver when --headless (windows are made, hidden, and
# read back without a display). A prefix asked for with other settings than it
# has (a copy of another, say) takes the new ones. Then runs COMMAND with
# WINEPREFIX, LC_ALL and WINEDEBUG=-all set, and WINE naming wine's loader:
# wine64 where it is installed (it starts 32-bit programs too when wine32 is),
# else wine32's, whose prefixes are 32-bit Windows.
set -eu
usage="usage: wine-prefix.sh [--dpi DPI] [--locale LOCALE] [--headless] PREFIX [COMMAND...]"
dpi=96
locale=C.UTF-8
graphics=""
while [ $# -gt 0 ]; do
  case $1 in
    --dpi) dpi=${2:?$usage}; shift 2 ;;
    --locale) locale=${2:?$usage}; shift 2 ;;
    --headless) graphics=null; shift ;;
    -*) echo "$usage" >&2; exit 2 ;;
    *) break ;;
  esac
done
WINEPREFIX=$(realpath -m "${1:?$usage}")
shift
if [ -x /usr/lib/wine/wine64 ]; then WINE=/usr/lib/wine/wine64; else WINE=/usr/lib/wine/wine; fi
LC_ALL=$locale
WINEDEBUG=-all
TMPDIR=$WINEPREFIX.tmp
export WINEPREFIX WINE LC_ALL WINEDEBUG TMPDIR

# wine rewrites the user's locale in the registry whenever a program starts
# under another one, so a prefix is kept at one locale; its settings are noted
# beside its registry (orvantel-prefix).
settings="dpi=$dpi locale=$locale graphics=${graphics:-x11}"
mkdir -p "$(dirname "$WINEPREFIX")" "$TMPDIR"
# One caller at a time makes or changes a prefix; the others wait for it.
flock -o "$WINEPREFIX.lock" sh -c '
  set -e
  [ "$(cat "$WINEPREFIX/orvantel-prefix" 2>/dev/null)" = "$1" ] && exit 0
  wineserver=/usr/lib/wine/wineserver
  if [ -f "$WINEPREFIX/system.reg" ]; then
    # A server kept running would keep the old settings.
    "$wineserver" -k || true
  else
    # No offers to install Mono or Gecko while the prefix is made, and no menu
    # entries and file types in the home folder for the programs it installs.
    WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=" env -u DISPLAY "$WINE" wineboot --init
  fi
  reg() { env -u DISPLAY "$WINE" reg "$@" /f; }
  # Nor later, from installers.
  for dll in mscoree mshtml winemenubuilder.exe; do
    reg add "HKCU\\Software\\Wine\\DllOverrides" /v $dll /d ""
  done
  reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d "$2"
  if [ -n "$3" ]; then
    reg add "HKCU\\Software\\Wine\\Drivers" /v Graphics /d "$3"
  else
    reg delete "HKCU\\Software\\Wine\\Drivers" /v Graphics || true
  fi
  # The desktop that wineboot started keeps the driver it began with.
  "$wineserver" -w
  echo "$1" >"$WINEPREFIX/orvantel-prefix"' sh "$settings" "$dpi" "$graphics" \
  </dev/null >/dev/null 2>&1
[ $# -eq 0 ] || exec "$@"
