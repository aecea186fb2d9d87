#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Prints what a build of this tree is stamped with, the same in a git checkout
# and in the source tarball made from it:
#   sh tools/release/version.sh version   the version of CMakeLists.txt's project()
#   sh tools/release/version.sh epoch     SOURCE_DATE_EPOCH
# The epoch is, first found: SOURCE_DATE_EPOCH as set; the commit's time in a
# git checkout (which therefore needs git); the time that the source tarball
# carries in .source-date-epoch (written from the commit's time, so both build
# the same bytes); midnight UTC of the newest CHANGELOG.md entry's date.
set -eu
tree=$(cd "$(dirname "$0")/../.." && pwd)
fail() {
  echo "version.sh: $*" >&2
  exit 1
}

version() {
  found=$(sed -n 's/^project(Orvantel VERSION \([0-9.]*\).*/\1/p' "$tree/CMakeLists.txt")
  [ -n "$found" ] || fail "no version in CMakeLists.txt's project()"
  echo "$found"
}

epoch() {
  if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    echo "$SOURCE_DATE_EPOCH"
  # Only this tree's own .git: a tarball unpacked inside another repository
  # must not take that repository's commit.
  elif [ -e "$tree/.git" ]; then
    # Any other time would stamp a build of the checkout unlike its release.
    command -v git >/dev/null 2>&1 ||
      fail "the time of a git checkout is its commit's, and git is not installed (apt-get install git)"
    git -C "$tree" log -1 --format=%ct
  elif [ -f "$tree/.source-date-epoch" ]; then
    sed -n 's/^\([0-9][0-9]*\)$/\1/p' "$tree/.source-date-epoch"
  else
    date=$(sed -n 's/^## \[[0-9.]*\] - \([0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}\)$/\1/p' "$tree/CHANGELOG.md" |
      head -n 1)
    [ -n "$date" ] || fail "no git, no .source-date-epoch and no dated entry in CHANGELOG.md"
    date -u -d "$date" +%s
  fi
}

case ${1:-} in
  version) version ;;
  epoch) epoch ;;
  *) fail "usage: version.sh version|epoch" ;;
esac
