#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Installs, validates, packages and starts Orvantel from a configured build tree.
# Usage: packaging/check.sh BUILD_DIR
# Installs the built .deb on this machine (as root, or through sudo).
set -eu

build=$(cd "${1:?usage: check.sh BUILD_DIR}" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch" # apt reads the .deb as its own user
fail() {
  echo "check.sh: $*" >&2
  exit 1
}
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo

cmake --build "$build"

echo "== installed files"
root="$scratch/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr --component orvantel
share="$root/usr/share"
# Hints count too: the entry is to be clean.
out=$(desktop-file-validate "$share"/applications/*.desktop) || fail "desktop entry: $out"
[ -z "$out" ] || fail "desktop entry: $out"
# Errors and warnings fail; the pedantic and informative notes are shown.
appstreamcli validate --pedantic --no-net "$share"/metainfo/*.metainfo.xml
appstreamcli validate-tree --pedantic --no-net "$root"
file "$share/icons/hicolor/48x48/apps/orvantel.png" | grep -q '48 x 48, 8-bit/color RGBA' ||
  fail "the 48 px icon is not a 48 x 48 RGBA PNG"

echo "== Debian package"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch"
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="$scratch/orvantel_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "cpack did not make $deb"
stray=$(dpkg-deb -c "$deb" | awk '{ print $6 }' |
  grep -v -e '/$' -e '^\./usr/bin/orvantel$' -e '^\./usr/share/applications/' \
    -e '^\./usr/share/metainfo/' -e '^\./usr/share/icons/hicolor/' -e '^\./usr/share/doc/orvantel/' \
    -e '^\./usr/share/man/') &&
  fail "the package ships more than the program: $stray"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package depends on no Qt libraries"
dpkg-deb -f "$deb" Recommends | grep -qw qt6-wayland || fail "the package does not recommend qt6-wayland"
packaging/lintian.sh "$deb"

echo "== installation and start"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --reinstall "$deb"
[ "$(dpkg-query -W -f='${Version}' orvantel)" = "$version" ] || fail "orvantel $version not installed"
# timeout answers 124 only when the program was still running at the kill.
rc=0
QT_QPA_PLATFORM=offscreen timeout 3 /usr/bin/orvantel >"$scratch/run.log" 2>&1 || rc=$?
if [ "$rc" -ne 124 ]; then
  cat "$scratch/run.log" >&2
  fail "the installed orvantel ended by itself (status $rc)"
fi
echo "check.sh: $(basename "$deb") installs and starts"
