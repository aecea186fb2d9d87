#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# What the hardening costs: builds this checkout twice as the release preset
# does (Release), hardened and with ORVANTEL_HARDEN=OFF, under
# build/bench-hardening/, then runs the engine's and the command's benchmarks
# alternating between the two (bench/compare-builds.sh) and the program's
# start-up alternating between the two (bench/startup.sh). Ratios are
# hardened / unhardened.
#   sh bench/hardening.sh [ROUNDS [PAIRS]]    (defaults 7 and 40)
set -eu
cd "$(dirname "$0")/.."
rounds=${1:-7}
pairs=${2:-40}
out=build/bench-hardening

for variant in hardened unhardened; do
  harden=ON
  [ $variant = hardened ] || harden=OFF
  cmake -S . -B "$out/$variant" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANTEL_BUILD_TESTS=OFF \
    -DORVANTEL_HARDEN=$harden >/dev/null
  cmake --build "$out/$variant" >/dev/null
done

echo "== engine and command: hardened (current) against unhardened (reference)"
sh bench/compare-builds.sh "$out/unhardened" "$out/hardened" "$rounds"
echo "== start-up: hardened (program) against unhardened (reference)"
sh bench/startup.sh "$out/hardened" "$pairs" "$out/hardened/ui/orvantel" \
  "$out/unhardened/ui/orvantel"
