#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Builds the expansion bench of a git revision in a temporary worktree and runs
# it alternating with the current tree's, then prints each benchmark's time for
# both and the ratio current / reference (medians over the rounds).
#   sh bench/compare-revisions.sh REVISION [ROUNDS] [FILTER]
# Pinned to one core with taskset when it is there.
set -eu
cd "$(dirname "$0")/.."
revision=${1:?usage: compare-revisions.sh REVISION [ROUNDS] [FILTER]}
rounds=${2:-5}
filter=${3:-ExpandPower}
work=$(mktemp -d)
trap 'git worktree remove --force "$work/tree" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

git worktree add --detach "$work/tree" "$revision" >/dev/null 2>&1
build() {
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTEL_BUILD_UI=OFF \
    -DORVANTEL_BUILD_TESTS=OFF >/dev/null
  cmake --build "$2" --target expansion_bench >/dev/null
}
build "$work/tree" "$work/reference"
build . build/compare
pin=""
command -v taskset >/dev/null 2>&1 && pin="taskset -c 2"

run() {
  $pin "$1" --benchmark_filter="$filter" --benchmark_min_time=0.2 --benchmark_format=csv 2>/dev/null |
    awk -F, -v side="$2" 'NR > 1 { gsub(/"/, "", $1); print side, $1, $4 }'
}
for i in $(seq "$rounds"); do
  run "$work/reference/bench/expansion_bench" reference
  run build/compare/bench/expansion_bench current
done | awk '
  { t[$1 "," $2] = t[$1 "," $2] " " $3; names[$2] = 1 }
  function median(list,   n, a, i, j, x) {
    n = split(list, a, " ")
    for (i = 2; i <= n; i++) { x = a[i]; for (j = i - 1; j >= 1 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  END {
    printf "%-36s %12s %12s %7s\n", "benchmark (ns per call, median)", "reference", "current", "ratio"
    for (name in names) {
      r = median(t["reference," name]); c = median(t["current," name])
      printf "%-36s %12.1f %12.1f %7.3f\n", name, r, c, c / r
    }
  }'
