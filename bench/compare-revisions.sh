#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Builds the expansion bench of a git revision in a temporary worktree and runs
# it alternating with the current tree's (bench/compare-builds.sh), then prints
# each benchmark's time for both and the ratio current / reference (medians
# over the rounds).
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
sh bench/compare-builds.sh "$work/reference" build/compare "$rounds" "$filter"
