#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Shows how two builds of the installer differ, table by table and stream by
# stream (msidump, from msitools), for when their bytes do; fails when they
# differ at all.
#   tools/release/compare-msi.sh FIRST.msi SECOND.msi
set -eu
cmp -s "$1" "$2" && { echo "msi: the two builds are the same bytes" && exit 0; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for build in first second; do
  case $build in first) msi=$1 ;; *) msi=$2 ;; esac
  msi=$(realpath "$msi")
  mkdir "$scratch/$build"
  # Inside the dump's folder: msidump writes the binary tables' data (the icon)
  # into the folder it runs in.
  (cd "$scratch/$build" && msidump -d . -s -t "$msi" >/dev/null)
done
echo "msi: the two builds differ ($(cmp -l "$1" "$2" | wc -l) bytes); in their tables and streams:"
(cd "$scratch" && diff -r first second) || true
exit 1
