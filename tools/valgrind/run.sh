#!/bin/sh
# Installs what is missing, builds the tests in build-valgrind (optimised, with
# debug information, no sanitizers) and runs each test case under valgrind
# memcheck. Exits non-zero on any invalid access, use of an uninitialised value,
# definite leak or failed test.
set -eu
cd "$(dirname "$0")/../.."
build="build-valgrind"
logs="$build/Testing/Temporary"

# valgrind computes long double at double precision only, and the engine's and
# the command's suites (CTest labels engine, command) expect the 80-bit
# format's results: they run under memcheck too, but only memcheck judges them
# here; the ordinary and sanitizer runs check their values.
judged='ui'
memcheck_only='engine|command'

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
memcheck --output-on-failure -L "$judged" || status=1
no_findings || status=1
echo "== memcheck alone on the tests of 80-bit values (their run: $build/extended.log)"
memcheck -L "$memcheck_only" >"$build/extended.log" 2>&1 || true
no_findings || status=1
[ "$status" -eq 0 ] && echo "valgrind memcheck: no findings"
exit "$status"
