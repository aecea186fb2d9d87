#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Builds the release from nothing into dist/: the source tarball, the Debian
# packages for amd64 and arm64, the web page as a zip and as one HTML file,
# the Windows installer and portable zips, the build-info file (the tools and
# packages that built each) and SHA256SUMS; with ORVANTEL_SIGNING_KEY set (a gpg key id), SHA256SUMS.asc.
# Every build goes into build/release-artefacts, made anew, so nothing of an
# earlier build reaches dist/; the arm64 package is built from the tarball in a
# throwaway Debian root. The tree is a clean git checkout or the unpacked
# source tarball (tools/release/preflight.sh). The version is CMakeLists.txt's;
# CHANGELOG.md must have an entry for it. SOURCE_DATE_EPOCH is
# tools/release/version.sh's (the commit's time), so two builds of one commit
# give the same bytes.
# Installs, on this machine's own architecture, what is missing of the
# README's packages and of: dpkg-dev lintian zip debootstrap wixl msitools
# python3-olefile librsvg2-bin, and gpg to sign (as root, or through sudo, as
# the arm64 package's Debian root needs).
set -eu
cd "$(dirname "$0")/.."
fail() {
  echo "release.sh: $*" >&2
  exit 1
}
# Files made here get the modes of umask 022 whatever the caller's, as
# dpkg-buildpackage does: cpack takes the umask for the package's directories
# and for its ar members.
umask 022

# No git, a tree that is not its commit, no root: refused before any build.
sh tools/release/preflight.sh
version=$(sh tools/release/version.sh version)
SOURCE_DATE_EPOCH=$(sh tools/release/version.sh epoch)
export SOURCE_DATE_EPOCH
echo "release.sh: Orvantel $version, SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH"
# The arm64 package's Debian root needs root.
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
sh scripts/setup.sh dpkg-dev lintian zip debootstrap wixl msitools python3-olefile librsvg2-bin
[ -z "${ORVANTEL_SIGNING_KEY:-}" ] || sh scripts/setup.sh gpg

build=build/release-artefacts
rm -rf "$build" dist
mkdir -p "$build" dist
tarball=dist/orvantel-$version.tar.gz
traces=$build/traces
mkdir "$traces"

echo "== source tarball"
sh tools/release/source-tarball.sh "$tarball"

# The arm64 package's root mostly waits on apt, so it is built beside the
# others; a failing run waits for it before it ends, leaving nothing running.
echo "== Debian package: arm64, from the tarball in a Debian 12 root, beside the rest"
$sudo sh tools/release/arm64-package.sh "$tarball" "$build/arm64" >"$build/arm64.log" 2>&1 &
arm64=$!
trap 'wait "$arm64" 2>/dev/null || true' EXIT

# The package is built without the tests and benchmarks, which it does not hold.
echo "== Debian package: amd64"
amd64=$build/amd64
cmake --preset release -B "$amd64" -DCMAKE_BUILD_TYPE=Release \
  -DORVANTEL_BUILD_TESTS=OFF -DORVANTEL_BUILD_BENCH=OFF >"$build/amd64.log"
cmake --build "$amd64" >>"$build/amd64.log" || { cat "$build/amd64.log" >&2 && fail "the amd64 build failed"; }
cpack --config "$amd64/CPackConfig.cmake" -G DEB -B "$amd64/package" >>"$build/amd64.log" 2>&1 ||
  { cat "$build/amd64.log" >&2 && fail "cpack failed (amd64)"; }
cp "$amd64/package/orvantel_${version}_"*.deb dist/
sh tools/release/link-trace.sh "$amd64" ui/orvantel "$traces/linux.txt"

echo "== web page"
sh scripts/build-web.sh "$build/web"
# emscripten's JavaScript tools need Debian's node modules, as in build-web.sh.
NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}" \
  sh tools/release/link-trace.sh "$build/web" web/site/orvantel_module.js "$traces/web.txt"
# A zip holds each file's mode and time: the same for every file, from
# SOURCE_DATE_EPOCH, in UTC, the names sorted, no extra attributes (-X).
web=orvantel_${version}_web
mkdir "$build/$web"
cp -R "$build/web/web/site/." "$build/$web/"
cp LICENSE "$build/$web/LICENSE.txt"
cp packaging/THIRD-PARTY-NOTICES "$build/$web/THIRD-PARTY-NOTICES.txt"
find "$build/$web" -type d -exec chmod 755 {} +
find "$build/$web" -type f -exec chmod 644 {} +
find "$build/$web" -exec touch -d "@$SOURCE_DATE_EPOCH" {} +
(cd "$build" && find "$web" | LC_ALL=C sort | TZ=UTC zip -q -X -9 -@ "../../dist/$web.zip")
cp "$build/web/web/orvantel.html" dist/orvantel.html

echo "== Windows"
sh scripts/build-windows.sh "$build"
for arch in windows windows-i686; do
  sh tools/release/link-trace.sh "$build/$arch" win32/orvantel.exe "$traces/$arch.txt"
done
sh packaging/windows/check-msi.sh "$build/windows-dist/orvantel-$version-x64.msi" \
  "$build/windows/win32/orvantel.exe"
cp "$build/windows-dist/"* dist/

echo "== Debian package: arm64, awaited"
wait "$arm64" || { cat "$build/arm64.log" >&2 && fail "the arm64 package failed"; }
trap - EXIT
cp "$build/arm64/orvantel_${version}_arm64.deb" dist/
packaging/lintian.sh dist/*.deb

echo "== third-party notices"
/usr/bin/python3 packaging/notices/make_notices.py windows="$traces/windows.txt" \
  windows="$traces/windows-i686.txt" web="$traces/web.txt" linux="$traces/linux.txt" \
  >"$build/THIRD-PARTY-NOTICES"
if ! cmp -s "$build/THIRD-PARTY-NOTICES" packaging/THIRD-PARTY-NOTICES; then
  diff -u packaging/THIRD-PARTY-NOTICES "$build/THIRD-PARTY-NOTICES" >&2 || true
  fail "the links took in other parts than packaging/THIRD-PARTY-NOTICES lists:" \
    "copy $build/THIRD-PARTY-NOTICES there, check it and commit it"
fi

echo "== build information"
# Not Debian's deb822 .buildinfo, which records one dpkg-buildpackage run: these
# files come from four toolchains on this machine and in a Debian root. Each
# list names the tools and the packages whose files the build read (headers,
# start-up files, libraries: tools/release/build-inputs.sh).
# A tool or package that cannot be listed stops the release, not the list.
inputs() { sh tools/release/build-inputs.sh "$build/$1" "$traces/$2.txt"; }
listed() {
  lines=$(sh tools/release/tool-versions.sh "$@") || fail "the build information is incomplete"
  printf '%s\n' "$lines" | sed 's/^/  /'
}
linux_inputs=$(inputs amd64 linux)
web_inputs=$(inputs web web)
windows_inputs=$(inputs windows windows && inputs windows-i686 windows-i686)
# emcc's clang, wasm-ld and llvm-ar (emscripten's LLVM), and acorn, with which
# it rewrites the JavaScript loader.
llvm="$(em-config LLVM_ROOT)/"
clang=${llvm}clang-$(em-config CLANG_ADD_VERSION)
llvm_version=$(em-config LLVM_ADD_VERSION)
{
  echo "Orvantel $version: how each file of the release was built"
  echo
  echo "SOURCE_DATE_EPOCH: $SOURCE_DATE_EPOCH"
  [ ! -e .git ] || echo "Commit: $(git rev-parse HEAD)"
  echo "Source: $(basename "$tarball") (sha256 $(sha256sum "$tarball" | cut -d' ' -f1))"
  echo "Built on: $(. /etc/os-release && echo "$PRETTY_NAME"), Debian $(cat /etc/debian_version)," \
    "$(dpkg --print-architecture), with these Debian packages (package version architecture):"
  echo
  echo "$(basename "$tarball"):"
  listed tar gzip git
  echo "orvantel_${version}_amd64.deb:"
  # shellcheck disable=SC2086 # one word a package
  listed g++ ld cmake ninja /usr/bin/python3 qt6-base-dev-tools dpkg-dev gzip $linux_inputs
  echo "orvantel_${version}_arm64.deb, from the source tarball in a fresh Debian 12 root:"
  sed 's/^/  /' "$build/arm64/arm64-tools.txt"
  echo "$web.zip and orvantel.html:"
  # shellcheck disable=SC2086
  listed emcc "$clang" "${llvm}wasm-ld-$llvm_version" "${llvm}llvm-ar-$llvm_version" wasm-opt node \
    node-acorn cmake ninja zip /usr/bin/python3 $web_inputs
  echo "orvantel-$version-x64.msi, orvantel-$version-x64.zip and orvantel-$version-x86.zip:"
  # shellcheck disable=SC2086
  listed x86_64-w64-mingw32-g++-posix i686-w64-mingw32-g++-posix x86_64-w64-mingw32-ld \
    i686-w64-mingw32-ld x86_64-w64-mingw32-windres i686-w64-mingw32-windres rsvg-convert cmake \
    ninja wixl /usr/bin/python3 python3-olefile $windows_inputs
} >"$build/build-info.txt"
mv "$build/build-info.txt" "dist/orvantel-$version-build-info.txt"

# The names in byte order, whatever the locale.
(cd dist && export LC_ALL=C && sha256sum -- * >"../$build/SHA256SUMS")
mv "$build/SHA256SUMS" dist/SHA256SUMS
if [ -n "${ORVANTEL_SIGNING_KEY:-}" ]; then
  gpg --batch --yes --local-user "$ORVANTEL_SIGNING_KEY" --armor --detach-sign \
    --output dist/SHA256SUMS.asc dist/SHA256SUMS
  gpg --batch --verify dist/SHA256SUMS.asc dist/SHA256SUMS
fi

echo "== dist/"
cat dist/SHA256SUMS
if [ -e .git ]; then
  echo "release.sh: to tag this release, signed, and publish the tag:"
  echo "  git tag -s v$version -m \"Orvantel $version\" $(git rev-parse HEAD)"
  echo "  git push origin v$version"
fi
[ -n "${ORVANTEL_SIGNING_KEY:-}" ] ||
  echo "release.sh: SHA256SUMS is not signed; ORVANTEL_SIGNING_KEY=KEY-ID signs it (SHA256SUMS.asc)"
