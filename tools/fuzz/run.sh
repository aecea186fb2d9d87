#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Builds the fuzz targets of fuzz/ with clang into build-fuzz/ and runs each one
# for the given number of seconds (default 60). Exits non-zero if any target
# finds a crash, a leak, undefined behaviour, a broken property or a timeout.
# ORVANTEL_WERROR=ON in the environment makes warnings errors, as in CI.
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "$0")/../.." && pwd)
here="$root/fuzz"
build="$root/build-fuzz"

CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVANTEL_WERROR="${ORVANTEL_WERROR:-OFF}" >/dev/null
cmake --build "$build"

declare -A max_len=([parse_float]=256 [parse_integer]=64 [calculate]=256 [expansion_digits]=8)
targets=(parse_float parse_integer calculate expansion_digits)

# One target's run; its verdict goes to its own file, read once all have ended.
fuzz() {
  local target=$1
  # New inputs go to a scratch corpus; the committed seeds are only read.
  local work="$build/corpus/$target" log="$build/$target.log" result=ok
  mkdir -p "$work" "$build/findings"
  "$build/fuzz_$target" "$work" "$here/corpus/$target" -dict="$here/fields.dict" \
    -max_total_time="$seconds" -runs=$((seconds * 1000000)) -max_len="${max_len[$target]}" \
    -timeout=10 -rss_limit_mb=2048 -use_value_profile=1 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target-" >"$log" 2>&1 || result=failed
  echo "$result" >"$build/$target.result"
}

# The targets share nothing, so they run side by side, each for the whole time.
for target in "${targets[@]}"; do fuzz "$target" & done
wait
status=0
for target in "${targets[@]}"; do
  log="$build/$target.log"
  result=$(cat "$build/$target.result")
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "$target: ${executions:-?} executions, $result (log: $log)"
  if [[ $result != ok ]]; then
    grep -E 'ERROR|property broken|SUMMARY|Test unit written' "$log" || true
    status=1
  fi
done
exit $status
