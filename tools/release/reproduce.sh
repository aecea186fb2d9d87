#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Builds the release a second time and compares every file of the two dist/
# folders byte for byte, whether SHA256SUMS lists it or not. Run
# scripts/release.sh first. The second build varies what reproducible-builds
# varies: a fresh clone of this commit in another folder
# (build/reproduce/orvantel), cloned under umask 077 (its files 0600 and 0700),
# the time zone (Pacific/Kiritimati, UTC+14), the locale (pt_BR.UTF-8, made
# with localedef where it is not generated), the host name (orvantel-reproduce, in a UTS
# namespace of its own) and the date, a year later (faketime +365d), reusing
# nothing built by the first but the kept debootstrap of its Debian root.
# Prints how the files differ when they do. A SHA256SUMS.asc of the first
# build must verify the second build's SHA256SUMS.
set -eu
cd "$(dirname "$0")/../.."
fail() {
  echo "reproduce.sh: $*" >&2
  exit 1
}
[ -f dist/SHA256SUMS ] || fail "no dist/SHA256SUMS: run scripts/release.sh first"
# The clone holds the commit, so the first build must have been of it alone.
# Files that git does not track reach no artefact (the build names each file it
# takes, the tarball takes git's list), so they are only shown.
git diff --quiet HEAD || fail "the checkout differs from its commit; commit first"
untracked=$(git ls-files --others --exclude-standard)
[ -z "$untracked" ] || echo "reproduce.sh: files that git does not track, in no artefact:" $untracked
[ "$(id -u)" -eq 0 ] || fail "needs root, as release.sh does"
sh scripts/setup.sh faketime locales

work=build/reproduce
clone=$work/orvantel
rm -rf "$work"
mkdir -p "$work"
(umask 077 && git clone -q --no-local --no-checkout . "$clone" &&
  git -C "$clone" checkout -q --detach "$(git rev-parse HEAD)")
# pt_BR.UTF-8, made into a folder of this run's (LOCPATH) where the machine
# has not generated it, so the second build really runs in another locale.
locale=pt_BR.UTF-8
locales=""
if ! locale -a 2>/dev/null | grep -qx 'pt_BR.utf8'; then
  locales=$PWD/$work/locales
  mkdir -p "$locales"
  localedef -i pt_BR -f UTF-8 "$locales/pt_BR.UTF-8" ||
    fail "localedef could not make pt_BR.UTF-8 (package locales)"
fi
echo "reproduce.sh: the second build in $clone: umask 077, TZ=Pacific/Kiritimati, LC_ALL=$locale," \
  "host name orvantel-reproduce, a year later (faketime +365d); log in $work/release.log"
env -u SOURCE_DATE_EPOCH -u ORVANTEL_SIGNING_KEY DEBIAN_ROOTS_CACHE="$PWD/build/debian-roots" \
  TZ=Pacific/Kiritimati LANG="$locale" LC_ALL="$locale" ${locales:+LOCPATH="$locales"} \
  unshare --uts sh -c 'hostname orvantel-reproduce && cd "$1" && umask 077 &&
    exec faketime -f +365d sh scripts/release.sh' sh "$clone" >"$work/release.log" 2>&1 ||
  { tail -n 40 "$work/release.log" >&2 && fail "the second build failed"; }

files() { (cd "$1" && find . -type f ! -name SHA256SUMS.asc | LC_ALL=C sort); }
files dist >"$work/first.txt"
files "$clone/dist" >"$work/second.txt"
diff "$work/first.txt" "$work/second.txt" >&2 || fail "the two builds made different files"

# Shows how two files differ, through VIEW (a command that prints a file).
show() {
  view=$1
  $view "$first" >"$work/first.view" 2>&1 || true
  $view "$second" >"$work/second.view" 2>&1 || true
  diff "$work/first.view" "$work/second.view" || true
}
differ=""
for name in $(cat "$work/first.txt"); do
  first=dist/$name
  second=$clone/dist/$name
  cmp -s "$first" "$second" && continue
  differ="$differ ${name#./}"
  echo "== ${name#./} differs"
  case $name in
    *.deb)
      show "dpkg-deb -I"
      show "dpkg-deb -c"
      ;;
    *.zip) show "unzip -Zv" ;;
    *.tar.gz) show "tar -tvzf" ;;
    *.msi) sh tools/release/compare-msi.sh "$first" "$second" || true ;;
    *) diff "$first" "$second" || true ;;
  esac
done
[ -z "$differ" ] || fail "the second build differs in:$differ"
if [ -f dist/SHA256SUMS.asc ]; then
  gpg --batch --verify dist/SHA256SUMS.asc "$clone/dist/SHA256SUMS" 2>"$work/gpg.log" ||
    { cat "$work/gpg.log" >&2 && fail "SHA256SUMS.asc does not verify the second build's SHA256SUMS"; }
  echo "reproduce.sh: SHA256SUMS.asc verifies the second build's SHA256SUMS too"
fi
echo "reproduce.sh: the second build, in $clone, is byte for byte the first," \
  "$(wc -l <"$work/first.txt") files (dist/SHA256SUMS):"
cat dist/SHA256SUMS
