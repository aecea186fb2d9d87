#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Start-up of the Windows program under wine against a bare Win32 window (one
# entry field, one button), with and without the program's resources (its
# manifest: common controls 6, per-monitor dpi awareness), taking turns in one
# session (Xvfb + openbox, a wine prefix of the bench's own, its server kept
# running).
#   sh bench/wine-startup.sh [BUILD_DIR [ROUNDS]]   (BUILD_DIR: build/windows; 20)
# Time: from CreateProcess to the first shown top-level window of the new
# process, measured inside wine by the probe. Each round starts the three once,
# in an order that turns each round. Prints the medians, quartiles and the
# program's ratios to each bare window. Figures only, no pass mark.
set -eu
build=$(cd "${1:-build/windows}" && pwd)
rounds=${2:-20}
program=$build/win32/orvantel.exe
manifest=$build/tests/wine/bare_win32_window_manifest.exe
bare=$build/tests/wine/bare_win32_window.exe
probe=$build/tests/wine/orvantel_probe.exe
for tool in "$program" "$manifest" "$bare" "$probe"; do
  [ -f "$tool" ] || { echo "wine-startup.sh: $tool is not built" >&2; exit 1; }
done
if [ "${3:-}" != --in-prefix ]; then
  # The rest runs again in the bench's prefix, made as the journey's are, in an
  # X11 session of its own.
  exec sh "$(dirname "$0")/../tools/cross/wine-prefix.sh" --locale pt_BR.UTF-8 \
    "$build/journey/wine-bench" env PYTHONPATH="$(cd "$(dirname "$0")/../tests" && pwd)" \
    python3 -m kit.xsession -- sh "$0" "$build" "$rounds" --in-prefix
fi
wineserver=/usr/lib/wine/wineserver

scratch=$(mktemp -d)
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT INT TERM
# The server (kept for the whole run) and wine's services, before the first figure.
"$wineserver" -p
"$WINE" wineboot >/dev/null 2>&1 </dev/null

# Windows paths for the probe's CreateProcess.
windows_path() { "$WINE" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
program_w=$(windows_path "$program")
manifest_w=$(windows_path "$manifest")
bare_w=$(windows_path "$bare")
start() { "$WINE" "$probe" startup "$1" </dev/null 2>/dev/null | tr -d '\r'; }

# One warm-up each, then the rounds.
for target in "$program_w" "$manifest_w" "$bare_w"; do start "$target" >/dev/null; done
i=0
while [ $i -lt "$rounds" ]; do
  case $((i % 3)) in
    0) order="program manifest bare" ;;
    1) order="manifest bare program" ;;
    *) order="bare program manifest" ;;
  esac
  for which in $order; do
    case $which in
      program) target=$program_w ;;
      manifest) target=$manifest_w ;;
      *) target=$bare_w ;;
    esac
    start "$target" >>"$scratch/$which"
  done
  i=$((i + 1))
done

/usr/bin/python3 - "$scratch/program" "$scratch/manifest" "$scratch/bare" <<'PY'
import statistics, sys
program, manifest, bare = ([int(line) / 1000 for line in open(path) if line.strip().isdigit()]
                           for path in sys.argv[1:4])
def line(name, times):
    q = statistics.quantiles(times, n=4)
    print(f"{name:26} median {statistics.median(times):7.1f} ms  quartiles {q[0]:7.1f} {q[2]:7.1f} ms  ({len(times)} starts)")
line("orvantel.exe", program)
line("bare window with manifest", manifest)
line("bare window", bare)
for name, times, target in (("bare window with manifest", manifest, 1.10), ("bare window", bare, 1.25)):
    ratio = statistics.median(program) / statistics.median(times)
    print(f"ratio program / {name} (medians): {ratio:.2f}x  (target <= {target:.2f}x)")
PY
