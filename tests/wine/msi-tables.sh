#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Builds the installer twice and compares the two by their tables (msidump):
# wixl writes a random package code and the build time into the summary
# information of every MSI, so the bytes differ; every table must not.
#   tests/wine/msi-tables.sh BUILD_DIR   (the Windows build with win32/orvantel.exe)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
program=$1/win32/orvantel.exe
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for build in first second; do
  sh "$root/packaging/windows/build-msi.sh" 1.0.0.0 "$program" "$scratch/$build.msi"
  mkdir "$scratch/$build"
  # Inside the dump's folder: msidump writes the binary tables' data (the icon)
  # into the folder it runs in.
  (cd "$scratch/$build" && msidump -d . -s -t "../$build.msi" >/dev/null)
  sleep 1 # a second apart, so that the build time shows
done
cmp -s "$scratch/first.msi" "$scratch/second.msi" && echo "msi: the two builds are the same bytes"
differences=$(cd "$scratch" && diff -r first second || true)
echo "msi: what differs between two builds:"
echo "$differences"
# Only the summary information may differ: its stream, and in its table the
# package code (9) and the times of creation and last save (12, 13).
unexpected=$(echo "$differences" | grep '^[<>]' | grep -v '^[<>] \(9\|12\|13\)	' || true)
others=$(echo "$differences" | grep '^diff -r\|^Binary' | grep -v '_SummaryInformation\|SummaryInformation differ' || true)
if [ -n "$unexpected$others" ]; then
  echo "msi: the tables differ beyond the summary information" >&2
  exit 1
fi
echo "msi: the tables are the same"
