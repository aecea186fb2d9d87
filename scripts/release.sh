#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Builds the release's artefacts from a fresh build of this checkout into dist/:
# the Debian packages for amd64 and arm64, the web page as a zip (and as one
# HTML file when the page's build makes it), the Windows artefacts when their
# script exists, and SHA256SUMS. The version is CMakeLists.txt's; CHANGELOG.md
# must have an entry for it. SOURCE_DATE_EPOCH defaults to the commit's time,
# so that two builds of one commit give the same bytes. On Debian 12, installs
# what is missing (as root, or through sudo).
set -eu
cd "$(dirname "$0")/.."
fail() {
  echo "release.sh: $*" >&2
  exit 1
}

version=$(sed -n 's/^project(Orvantel VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no version in CMakeLists.txt's project()"
grep -q "^## \[$version\] - [0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}$" CHANGELOG.md ||
  fail "CHANGELOG.md has no entry \"## [$version] - YYYY-MM-DD\""
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
echo "release.sh: Orvantel $version, SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
dpkg --print-foreign-architectures | grep -qx arm64 || $sudo dpkg --add-architecture arm64
sh scripts/setup.sh dpkg-dev lintian zip g++-aarch64-linux-gnu qt6-base-dev:arm64

build=build/release-artefacts
rm -rf "$build" dist
mkdir -p "$build" dist

# The packages are built without the tests and benchmarks, which they do not hold.
for preset in release arm64; do
  echo "== Debian package: $preset"
  cmake --preset "$preset" -B "$build/$preset" -DCMAKE_BUILD_TYPE=Release \
    -DORVANTEL_BUILD_TESTS=OFF -DORVANTEL_BUILD_BENCH=OFF >"$build/$preset.log"
  cmake --build "$build/$preset" >>"$build/$preset.log" ||
    { cat "$build/$preset.log" >&2 && fail "the $preset build failed"; }
  cpack --config "$build/$preset/CPackConfig.cmake" -G DEB -B "$build/$preset/package" \
    >>"$build/$preset.log" 2>&1 || { cat "$build/$preset.log" >&2 && fail "cpack failed ($preset)"; }
  cp "$build/$preset/package/orvantel_${version}_"*.deb dist/
done
packaging/lintian.sh dist/*.deb

echo "== web page"
sh scripts/build-web.sh
# A zip holds each file's mode and time: the same for every file, from
# SOURCE_DATE_EPOCH, in UTC, the names sorted, no extra attributes (-X).
web=orvantel_${version}_web
mkdir "$build/$web"
cp -R build/web/web/site/. "$build/$web/"
find "$build/$web" -type d -exec chmod 755 {} +
find "$build/$web" -type f -exec chmod 644 {} +
find "$build/$web" -exec touch -d "@$SOURCE_DATE_EPOCH" {} +
(cd "$build" && find "$web" | LC_ALL=C sort | TZ=UTC zip -q -X -9 -@ "../../dist/$web.zip")
cp build/web/web/orvantel.html dist/orvantel.html

echo "== Windows"
sh scripts/build-windows.sh
cp build/windows-dist/* dist/

# The names in byte order, whatever the locale.
(cd dist && export LC_ALL=C && sha256sum -- * >"../$build/SHA256SUMS")
mv "$build/SHA256SUMS" dist/SHA256SUMS
echo "== dist/"
cat dist/SHA256SUMS
