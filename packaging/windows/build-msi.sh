#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Builds the 64-bit installer with wixl (msitools) from orvantel.wxs.
#   packaging/windows/build-msi.sh VERSION PROGRAM.exe OUTPUT.msi
# The icon is the one the build drew beside the program.
# One product code per version, derived from the fixed upgrade code, so that a
# rebuild of a version is the same product to Windows Installer. The cabinet
# records each file's time, so the program, the licence and the notices go in
# dated SOURCE_DATE_EPOCH (tools/release/version.sh), not the time they were
# built; msi_summary.py then sets the summary's package code, times and
# language, which wixl takes from chance, the clock and its own default, and
# msi_codepage.py puts the texts in the code pages their records name.
set -eu
version=$1
output=$(realpath -m "$3")
cd "$(dirname "$0")/../.."
SOURCE_DATE_EPOCH=$(sh tools/release/version.sh epoch)
export SOURCE_DATE_EPOCH
stage=$(mktemp -d "$(dirname "$output")/msi-stage.XXXXXX")
trap 'rm -rf "$stage"' EXIT
cp "$2" "$stage/orvantel.exe"
cp "$(dirname "$2")/orvantel.ico" "$stage/orvantel.ico"
cp LICENSE "$stage/LICENSE.txt"
cp packaging/THIRD-PARTY-NOTICES "$stage/THIRD-PARTY-NOTICES.txt"
touch -d "@$SOURCE_DATE_EPOCH" "$stage"/*
upgrade=$(sed -n 's/.*UpgradeCode="\([0-9A-F-]*\)".*/\1/p' packaging/windows/orvantel.wxs)
product=$(/usr/bin/python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' \
  "$upgrade" "$version")
language=$(sed -n 's/.*<Product .*Language="\([0-9]*\)".*/\1/p' packaging/windows/orvantel.wxs)
codepage=$(sed -n 's/.*<Product .*Codepage="\([0-9]*\)".*/\1/p' packaging/windows/orvantel.wxs)
# wixl finds its sources only by paths relative to the folder it runs in.
relative() { realpath --relative-to=. "$1"; }
wixl -a x64 -D Version="$version" -D ProductCode="$product" \
  -D Program="$(relative "$stage/orvantel.exe")" -D Licence="$(relative "$stage/LICENSE.txt")" \
  -D Notices="$(relative "$stage/THIRD-PARTY-NOTICES.txt")" -D Icon="$(relative "$stage/orvantel.ico")" \
  -o "$output" packaging/windows/orvantel.wxs
/usr/bin/python3 packaging/windows/msi_summary.py "$output" "$product" "$language"
/usr/bin/python3 packaging/windows/msi_codepage.py "$output" "$codepage"
