#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Start-up time and peak memory of the program against a bare Qt window (one
# entry field, one button), or against another REFERENCE program, alternating
# in one X11 session (Xvfb + openbox).
#   sh bench/startup.sh [BUILD_DIR [PAIRS [PROGRAM [REFERENCE]]]]
# Time: from exec to the map of the window's frame (bench/MapTimer.cpp listens
# for it on the X server); memory: the peak resident set size, taken when the
# window has been up for a moment. Prints the medians, quartiles and the ratios
# program / reference.
set -eu

build=$(cd "${1:-build/release}" && pwd)
pairs=${2:-40}
program=${3:-$build/ui/orvantel}
reference=${4:-$build/bench/bare_window}
reference_name="bare window"
[ $# -lt 4 ] || reference_name="reference"
timer=$build/bench/map_timer
settle_ms=300
for tool in "$program" "$reference" "$timer"; do
  [ -x "$tool" ] || { echo "startup.sh: $tool is not built" >&2; exit 1; }
done
for tool in Xvfb openbox; do
  command -v $tool >/dev/null || { echo "startup.sh: needs $tool (apt-get install xvfb openbox)" >&2; exit 1; }
done

if [ -z "${BENCH_X_SESSION:-}" ]; then
  # The rest runs again in an X11 session of its own.
  exec env BENCH_X_SESSION=1 PYTHONPATH="$(cd "$(dirname "$0")/../tests" && pwd)" \
    python3 -m kit.xsession -- sh "$0" "$@"
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT INT TERM

# The same quiet environment for both programs.
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch"
chmod 700 "$scratch"

# One warm-up each (file cache, font cache), then the pairs, the order swapped
# every pair so that neither always runs second.
"$timer" $settle_ms "$program" >/dev/null
"$timer" $settle_ms "$reference" >/dev/null
i=0
while [ $i -lt "$pairs" ]; do
  if [ $((i % 2)) -eq 0 ]; then order="program reference"; else order="reference program"; fi
  for which in $order; do
    if [ $which = program ]; then target=$program; else target=$reference; fi
    "$timer" $settle_ms "$target" >>"$scratch/$which"
  done
  i=$((i + 1))
done

python3 - "$scratch/program" "$scratch/reference" "$pairs" "$settle_ms" "$reference_name" <<'PY'
import statistics, sys

def column(path, index):
    return [float(line.split()[index]) for line in open(path)]

def quartiles(values):
    q = statistics.quantiles(values, n=4)
    return q[0], statistics.median(values), q[2]

program, bare, pairs, settle, reference = sys.argv[1:6]
print(f"{pairs} alternating pairs under Xvfb + openbox")
print(f"{'':24}{'program':>28}{reference:>28}{'ratio':>8}")
rows = (("time to mapped window", 0, "ms"), ("peak RSS", 1, "KiB"),
        ("processor time", 2, "ms"))
for name, index, unit in rows:
    p, b = quartiles(column(program, index)), quartiles(column(bare, index))
    span = lambda q: f"{q[1]:9.1f} ({q[0]:.1f}-{q[2]:.1f})"
    print(f"{name + ' (' + unit + ')':24}{span(p):>28}{span(b):>28}{p[1] / b[1]:8.3f}")
print(f"medians, with the quartiles in brackets; ratio = program / {reference};")
print(f"processor time: user + system over the whole run, {settle} ms after the map included")
PY
