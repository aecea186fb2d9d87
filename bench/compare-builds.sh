#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Runs the benchmarks of two build trees alternating, round by round, and
# prints each benchmark's time for both and the ratio current / reference
# (medians over the rounds), and the geometric mean of the ratios. Benchmark
# programs missing from either tree are left out.
#   sh bench/compare-builds.sh REFERENCE_BUILD CURRENT_BUILD [ROUNDS] [FILTER]
# Pinned to the last core with taskset when it is there.
set -eu
usage="usage: compare-builds.sh REFERENCE_BUILD CURRENT_BUILD [ROUNDS] [FILTER]"
reference=${1:?$usage}
current=${2:?$usage}
rounds=${3:-5}
filter=${4:-.}
pin=""
command -v taskset >/dev/null 2>&1 && pin="taskset -c $(($(nproc) - 1))"

programs=""
for program in expansion_bench calculate_bench; do
  [ -x "$reference/bench/$program" ] && [ -x "$current/bench/$program" ] &&
    programs="$programs $program"
done
[ -n "$programs" ] || { echo "compare-builds.sh: no benchmark built in both trees" >&2; exit 1; }

run() {
  $pin "$1" --benchmark_filter="$filter" --benchmark_min_time=0.2 --benchmark_format=csv 2>/dev/null |
    awk -F, -v side="$2" 'NR > 1 { gsub(/"/, "", $1); print side, $1, $4 }'
}
for _ in $(seq "$rounds"); do
  for program in $programs; do
    run "$reference/bench/$program" reference
    run "$current/bench/$program" current
  done
done | awk '
  { t[$1 "," $2] = t[$1 "," $2] " " $3; if (!($2 in names)) order[++n] = $2; names[$2] = 1 }
  function median(list,   n, a, i, j, x) {
    n = split(list, a, " ")
    for (i = 2; i <= n; i++) { x = a[i]; for (j = i - 1; j >= 1 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  END {
    printf "%-36s %12s %12s %7s\n", "benchmark (ns per call, median)", "reference", "current", "ratio"
    for (i = 1; i <= n; i++) {
      name = order[i]
      r = median(t["reference," name]); c = median(t["current," name])
      printf "%-36s %12.1f %12.1f %7.3f\n", name, r, c, c / r
      logs += log(c / r)
    }
    printf "%-36s %12s %12s %7.3f\n", "geometric mean of the ratios", "", "", exp(logs / n)
  }'
