#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Installs what is missing, builds the tests in build-valgrind (optimised, with
# debug information, no sanitizers) and runs every test under valgrind
# memcheck: each test of CTest by itself, but the window's own cases in a few
# processes, as GoogleTest shards them, for a Qt that starts under valgrind
# takes longer than most of those cases. Exits non-zero on any invalid access, use of an uninitialised value,
# definite leak or failed test.
set -eu
cd "$(dirname "$0")/../.."
build="build-valgrind"
logs="$build/Testing/Temporary"

sh scripts/setup.sh valgrind
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVANTEL_SANITIZE=OFF -DORVANTEL_BUILD_BENCH=OFF
cmake --build "$build"

export QT_QPA_PLATFORM=offscreen

options="--error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite \
--show-leak-kinds=definite --num-callers=40"
suppressions="$PWD/tools/valgrind/memcheck.supp"

memcheck() {
  rm -f "$logs"/MemoryChecker.*.log
  ctest --test-dir "$build" -T memcheck -j "$(nproc)" --timeout 1800 \
    --overwrite MemoryCheckCommand="$(command -v valgrind)" \
    --overwrite MemoryCheckSuppressionFile="$suppressions" \
    --overwrite "MemoryCheckCommandOptions=$options" \
    "$@"
}

# The cases that CTest lists one by one under the label window_cases, in one
# valgrind process per core, each a GoogleTest shard; prints a failed shard's
# output.
window_shards() {
  shards=$(nproc)
  failed=0
  pids=""
  index=0
  while [ "$index" -lt "$shards" ]; do
    # shellcheck disable=SC2086 # the options are words
    GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$index valgrind $options \
      --suppressions="$suppressions" --log-file="$logs/MemoryChecker.window.$index.log" \
      "$build/tests/ui/window_tests" >"$logs/window.$index.out" 2>&1 &
    pids="$pids $!"
    index=$((index + 1))
  done
  index=0
  for pid in $pids; do
    if ! wait "$pid"; then
      echo "== window cases, shard $index of $shards" && cat "$logs/window.$index.out"
      failed=1
    fi
    index=$((index + 1))
  done
  [ "$failed" -eq 0 ] && echo "window cases under valgrind: $shards shards passed"
  return "$failed"
}

# Prints valgrind's reports that hold a finding, or that it never finished,
# and fails if there is one.
no_findings() {
  found=0
  for log in "$logs"/MemoryChecker.*.log; do
    [ -e "$log" ] || continue
    if ! grep -q "ERROR SUMMARY: 0 errors" "$log"; then
      echo "== $log" && cat "$log"
      found=1
    fi
  done
  return "$found"
}

status=0
# A test labelled interpreted is a Python script's, of no memory of ours.
memcheck --output-on-failure -LE 'window_cases|interpreted' || status=1
window_shards || status=1
no_findings || status=1
[ "$status" -eq 0 ] && echo "valgrind memcheck: no findings"
exit "$status"
