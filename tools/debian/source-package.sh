#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Builds the Debian source and binary packages from a release tarball as a
# Debian maintainer would, with the recipe the tarball carries in
# packaging/debian/, in a fresh Debian 12 root: the tarball becomes the
# .orig.tar, packaging/debian/ becomes debian/, dpkg-buildpackage builds (dh,
# cmake and ninja; the tests run, under the C.UTF-8 locale dh sets), lintian
# checks the source and binary packages (any error or warning fails), and
# autopkgtest runs debian/tests on the installed package. Then, outside the
# root, blhc reads the build log for the hardening flags, and
# tools/hardening/linux.sh checks the program. With REFERENCE.deb (cpack's
# package of the same version), the two packages must install the same files
# but for their documents in /usr/share/doc/orvantel and the lintian override,
# and each must give its Installed-Size as dpkg-gencontrol counts it.
#   sh tools/debian/source-package.sh [--arch=ARCH] TARBALL [REFERENCE.deb]   (as root)
# TARBALL is orvantel-VERSION.tar.gz (or .tar.xz) holding orvantel-VERSION/.
# With --arch, the root is of ARCH, natively, as that architecture's buildd
# builds: i386 on amd64, where the tests (the golden table among them) then
# run on i386's x87 arithmetic. The packages and logs go to
# build/source-package/ (build/source-package-ARCH/); the root,
# build/roots/source-package(-ARCH), is removed after. Needs debootstrap, blhc
# and hardening-check (devscripts) here.
set -eu

fail() {
  echo "source-package.sh: $*" >&2
  exit 1
}

if [ "${1:-}" = --inside ]; then
  # In the root, from /build, where the tarball is.
  tarball=$2
  cd /build
  export DEBIAN_FRONTEND=noninteractive
  apt-get -q update >/dev/null
  apt-get -q install -y --no-install-recommends dpkg-dev lintian autopkgtest >apt.log 2>&1 ||
    { tail -n 30 apt.log >&2; fail "apt could not install the packaging tools"; }
  name=$(basename "$tarball")
  version=${name#orvantel-}
  version=${version%.tar.*}
  orig=orvantel_$version.orig.tar.${name##*.tar.}
  cp "$tarball" "$orig"
  tar -xf "$orig"
  [ -d "orvantel-$version" ] || fail "$name holds no folder orvantel-$version"
  cd "orvantel-$version"
  cp -R packaging/debian debian
  packaged=$(dpkg-parsechangelog -S Version)
  [ "${packaged%-*}" = "$version" ] ||
    fail "packaging/debian/changelog is for $packaged; add an entry for $version (dch -v $version-1)"
  apt-get -q build-dep -y ./ >>../apt.log 2>&1 ||
    { tail -n 30 ../apt.log >&2; fail "apt could not install the build dependencies"; }
  echo "== dpkg-buildpackage (log: build.log)"
  DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc >../build.log 2>&1 ||
    { tail -n 40 ../build.log >&2; fail "dpkg-buildpackage failed"; }
  grep -E '^[0-9]+% tests passed' ../build.log
  # The table that every platform must give byte for byte.
  grep -E 'Test +#[0-9]+: Golden\.' ../build.log || fail "the build ran no golden table test"
  cd ..
  changes=$(ls orvantel_"$packaged"_*.changes)
  echo "== lintian on $changes: $(sed -n '/^Files:/,$p' "$changes" | awk 'NF == 5 { printf "%s%s", sep, $5; sep = " " }')"
  sh "orvantel-$version/packaging/lintian.sh" "$changes"
  echo "== autopkgtest (log: autopkgtest/log)"
  rc=0
  autopkgtest --output-dir autopkgtest "$changes" -- null >autopkgtest.log 2>&1 || rc=$?
  cat autopkgtest/summary 2>/dev/null || tail -n 30 autopkgtest.log
  [ "$rc" -eq 0 ] || fail "autopkgtest failed (status $rc)"
  grep -h '^calculates: ' autopkgtest/calculates-stdout || true
  exit 0
fi

usage="usage: source-package.sh [--arch=ARCH] TARBALL [REFERENCE.deb]"
arch=""
case ${1:-} in --arch=*) arch=${1#--arch=} && shift ;; esac
tarball=$(realpath "${1:?$usage}")
reference=${2:-}
[ -f "$tarball" ] || fail "no tarball $tarball"
[ -z "$reference" ] || [ -f "$reference" ] || fail "no package $reference"
case $(basename "$tarball") in
  orvantel-*.tar.gz | orvantel-*.tar.xz) ;;
  *) fail "$tarball is not named orvantel-VERSION.tar.gz (or .tar.xz)" ;;
esac
for tool in blhc hardening-check ninja; do
  command -v $tool >/dev/null || fail "needs $tool"
done
here=$(cd "$(dirname "$0")" && pwd)
checkout=$(cd "$here/../.." && pwd)
root=$checkout/build/roots/source-package${arch:+-$arch}
out=$checkout/build/source-package${arch:+-$arch}

sh "$here/root.sh" make bookworm "$root" ${arch:+"$arch"}
mkdir -p "$root/build"
cp "$tarball" "$0" "$root/build/"
sh "$here/root.sh" run "$root" sh /build/source-package.sh --inside "/build/$(basename "$tarball")"

rm -rf "$out"
mkdir -p "$out"
find "$root/build" -maxdepth 1 -type f ! -name source-package.sh -exec cp {} "$out/" \;
cp -R "$root/build/autopkgtest" "$out/"

echo "== blhc on the build log"
blhc --all --debian "$out/build.log" || fail "blhc finds flags missing in the build log"
echo "blhc: every compile and link has Debian's hardening flags"
sh "$checkout/tools/hardening/linux.sh" "$root"/build/orvantel-*/obj-*

# Installed-Size as dpkg-gencontrol counts the package's tree: a KiB for each
# started KiB of a file, one for each folder ("./" among them) and one for
# DEBIAN/.
counted_size() {
  dpkg-deb -c "$1" | awk '{ kib += $1 ~ /^-/ ? int(($3 + 1023) / 1024) : 1 } END { print kib + 1 }'
}
built=$(ls "$out"/orvantel_*.deb)
for deb in "$built" $reference; do
  [ "$(dpkg-deb -f "$deb" Installed-Size)" = "$(counted_size "$deb")" ] ||
    fail "$(basename "$deb"): Installed-Size $(dpkg-deb -f "$deb" Installed-Size), counted $(counted_size "$deb")"
done
if [ -n "$reference" ]; then
  echo "== the files of $(basename "$reference") and of the Debian-built package"
  files() {
    dpkg-deb -c "$1" | awk '{ print $6 }' | grep -v -E '^\./usr/share/(doc/orvantel|lintian)/' | sort
  }
  files "$reference" >"$out/files.reference"
  files "$built" >"$out/files.debian"
  diff -u "$out/files.reference" "$out/files.debian" || fail "the packages install different files"
  echo "the same $(wc -l <"$out/files.debian") files and folders (the documents and lintian's" \
    "override aside), each package's Installed-Size as dpkg-gencontrol counts"
fi
sh "$here/root.sh" remove "$root"
echo "source-package.sh: $(cd "$out" && ls ./*.dsc ./*.deb | tr '\n' ' ')in $out"
