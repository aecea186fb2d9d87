#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Start-up of the Windows program under wine against a bare Win32 window (one
# entry field, one button), alternating in one session (Xvfb + openbox, a wine
# prefix of the bench's own, its server kept running).
#   sh bench/wine-startup.sh [BUILD_DIR [PAIRS]]   (BUILD_DIR: build/windows)
# Time: from CreateProcess to the first shown top-level window of the new
# process, measured inside wine by the probe. Prints the medians, quartiles and
# the ratio program / bare window. Figures only, no pass mark.
set -eu
build=$(cd "${1:-build/windows}" && pwd)
pairs=${2:-20}
program=$build/win32/orvantel.exe
bare=$build/tests/wine/bare_win32_window.exe
probe=$build/tests/wine/orvantel_probe.exe
for tool in "$program" "$bare" "$probe"; do
  [ -f "$tool" ] || { echo "wine-startup.sh: $tool is not built" >&2; exit 1; }
done
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

scratch=$(mktemp -d)
export WINEPREFIX="$build/journey/wine-bench" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  x_session_end
}
trap cleanup EXIT INT TERM
. "$(dirname "$0")/x-session.sh"
# The prefix, the server (kept for the whole run) and wine's services, before
# the first figure.
mkdir -p "$WINEPREFIX"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  "$wine" wineboot --init >/dev/null 2>&1 </dev/null
  "$wineserver" -w
fi
"$wineserver" -p
"$wine" wineboot >/dev/null 2>&1 </dev/null

# Windows paths for the probe's CreateProcess.
program_w=$("$wine" winepath -w "$program" 2>/dev/null | tr -d '\r')
bare_w=$("$wine" winepath -w "$bare" 2>/dev/null | tr -d '\r')
start() { "$wine" "$probe" startup "$1" </dev/null 2>/dev/null | tr -d '\r'; }

# One warm-up each, then the pairs, the order swapped every pair.
start "$program_w" >/dev/null
start "$bare_w" >/dev/null
i=0
while [ $i -lt "$pairs" ]; do
  if [ $((i % 2)) -eq 0 ]; then order="program bare"; else order="bare program"; fi
  for which in $order; do
    if [ $which = program ]; then target=$program_w; else target=$bare_w; fi
    start "$target" >>"$scratch/$which"
  done
  i=$((i + 1))
done

/usr/bin/python3 - "$scratch/program" "$scratch/bare" <<'PY'
import statistics, sys
program, bare = ([int(line) / 1000 for line in open(path) if line.strip().isdigit()] for path in sys.argv[1:3])
def line(name, times):
    q = statistics.quantiles(times, n=4)
    print(f"{name:14} median {statistics.median(times):7.1f} ms  quartiles {q[0]:7.1f} {q[2]:7.1f} ms  ({len(times)} starts)")
line("orvantel.exe", program)
line("bare window", bare)
print(f"ratio program / bare window (medians): {statistics.median(program) / statistics.median(bare):.2f}x  (target <= 1.10x)")
PY
