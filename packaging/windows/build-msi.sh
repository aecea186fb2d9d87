#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Builds the 64-bit installer with wixl (msitools) from orvantel.wxs.
#   packaging/windows/build-msi.sh VERSION PROGRAM.exe OUTPUT.msi
# The icon is the one the build drew beside the program.
# One product code per version, derived from the fixed upgrade code, so that a
# rebuild of a version is the same product to Windows Installer. The cabinet
# records the program's time, so the program goes in dated SOURCE_DATE_EPOCH
# (the commit's time unless set), not the time it was built.
set -eu
version=$1
output=$(realpath -m "$3")
cd "$(dirname "$0")/../.."
stage=$(mktemp -d "$(dirname "$output")/msi-stage.XXXXXX")
trap 'rm -rf "$stage"' EXIT
cp "$2" "$stage/orvantel.exe"
cp "$(dirname "$2")/orvantel.ico" "$stage/orvantel.ico"
touch -d "@${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}" "$stage/orvantel.exe"
program=$stage/orvantel.exe
upgrade=$(sed -n 's/.*UpgradeCode="\([0-9a-f-]*\)".*/\1/p' packaging/windows/orvantel.wxs)
product=$(/usr/bin/python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' \
  "$upgrade" "$version")
# wixl finds its sources only by paths relative to the folder it runs in.
wixl -a x64 -D Version="$version" -D ProductCode="$product" \
  -D Program="$(realpath --relative-to=. "$program")" -D Icon="$(realpath --relative-to=. "$stage/orvantel.ico")" \
  -o "$output" packaging/windows/orvantel.wxs
