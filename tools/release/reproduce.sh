#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Builds the release a second time, from a fresh clone of this commit in another
# folder, later, reusing nothing of the first build, and compares every file of
# dist/ byte for byte with the first build's, but the installer, which wixl
# stamps with a random package code and the build time: it is compared by its
# tables. Run scripts/release.sh first. Prints how the packages or the zips
# differ when they do.
set -eu
cd "$(dirname "$0")/../.."
fail() {
  echo "reproduce.sh: $*" >&2
  exit 1
}
[ -f dist/SHA256SUMS ] || fail "no dist/SHA256SUMS: run scripts/release.sh first"
# The clone holds the commit, so the first build must have been of it alone.
git diff --quiet HEAD || fail "the checkout differs from its commit; commit first"

clone=build/reproduce/orvantel
rm -rf build/reproduce
git clone -q --no-local --no-checkout . "$clone"
git -C "$clone" checkout -q --detach "$(git rev-parse HEAD)"
(cd "$clone" && sh scripts/release.sh) >build/reproduce/release.log 2>&1 ||
  { cat build/reproduce/release.log >&2 && fail "the second build failed"; }

[ "$(ls dist)" = "$(ls "$clone/dist")" ] || fail "the two builds made different files"
differ=""
for file in dist/*; do
  name=$(basename "$file")
  case $name in
  *.msi)
    sh tools/release/compare-msi.sh "$file" "$clone/dist/$name" || differ="$differ $name"
    continue
    ;;
  SHA256SUMS)
    # Its installer line differs with the installer's bytes.
    grep -v '\.msi$' "$file" >build/reproduce/first.txt
    grep -v '\.msi$' "$clone/dist/$name" >build/reproduce/second.txt
    cmp -s build/reproduce/first.txt build/reproduce/second.txt && continue
    ;;
  esac
  cmp -s "$file" "$clone/dist/$name" && continue
  differ="$differ $name"
  echo "== $name differs"
  case $name in
  *.deb)
    for view in -I -c; do
      dpkg-deb "$view" "$file" >build/reproduce/first.txt
      dpkg-deb "$view" "$clone/dist/$name" >build/reproduce/second.txt
      diff build/reproduce/first.txt build/reproduce/second.txt || true
    done
    ;;
  *.zip)
    unzip -lv "$file" >build/reproduce/first.txt
    unzip -lv "$clone/dist/$name" >build/reproduce/second.txt
    diff build/reproduce/first.txt build/reproduce/second.txt || true
    ;;
  esac
done
[ -z "$differ" ] || fail "the second build differs in:$differ"
echo "reproduce.sh: the second build, in $clone, is byte for byte the first, the installer by its tables (dist/SHA256SUMS):"
cat dist/SHA256SUMS
