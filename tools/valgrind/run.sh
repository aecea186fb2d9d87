#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Installs what is missing, builds the tests in build-valgrind (optimised, with
# debug information, no sanitizers) and runs each test case under valgrind
# memcheck. Exits non-zero on any invalid access, use of an uninitialised value,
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

memcheck() {
  rm -f "$logs"/MemoryChecker.*.log
  ctest --test-dir "$build" -T memcheck -j "$(nproc)" --timeout 1800 \
    --overwrite MemoryCheckCommand="$(command -v valgrind)" \
    --overwrite MemoryCheckSuppressionFile="$PWD/tools/valgrind/memcheck.supp" \
    --overwrite "MemoryCheckCommandOptions=--error-exitcode=1 --leak-check=full \
--errors-for-leak-kinds=definite --show-leak-kinds=definite --num-callers=40" \
    "$@"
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
memcheck --output-on-failure || status=1
no_findings || status=1
[ "$status" -eq 0 ] && echo "valgrind memcheck: no findings"
exit "$status"
