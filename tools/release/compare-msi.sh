#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Compares two builds of the installer by their tables (msidump, from msitools):
# wixl writes a random package code and the build time into the summary
# information of every MSI, so the bytes differ; every table must not.
#   tools/release/compare-msi.sh FIRST.msi SECOND.msi
set -eu
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for build in first second; do
  case $build in first) msi=$1 ;; *) msi=$2 ;; esac
  mkdir "$scratch/$build"
  # Inside the dump's folder: msidump writes the binary tables' data (the icon)
  # into the folder it runs in.
  msi=$(realpath "$msi")
  (cd "$scratch/$build" && msidump -d . -s -t "$msi" >/dev/null)
done
cmp -s "$1" "$2" && echo "msi: the two builds are the same bytes"
differences=$(cd "$scratch" && diff -r first second || true)
echo "msi: what differs between the two builds:"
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
