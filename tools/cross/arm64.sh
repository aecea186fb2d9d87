#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Cross-builds the whole project for 64-bit ARM Linux, window included, in
# build/arm64; runs every test under qemu user emulation (the window offscreen);
# builds the arm64 Debian package and starts the program it holds, also under
# qemu. On Debian 12, installs what is missing (as root, or through sudo),
# adding the arm64 architecture to dpkg.
set -eu
cd "$(dirname "$0")/../.."
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
fail() {
  echo "arm64.sh: $*" >&2
  exit 1
}

dpkg --print-foreign-architectures | grep -qx arm64 || $sudo dpkg --add-architecture arm64
sh scripts/setup.sh g++-aarch64-linux-gnu qemu-user-static dpkg-dev \
  qt6-base-dev:arm64 libgtest-dev:arm64 libbenchmark-dev:arm64

cmake --preset arm64
cmake --build --preset arm64
# Emulated, the tests are CPU-bound and independent: one per core.
ctest --preset arm64 -j "$(nproc)" --timeout 600

echo "== arm64 Debian package"
build=build/arm64
rm -rf "$build/package"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/package" >"$build/cpack.log" 2>&1 ||
  { cat "$build/cpack.log" >&2 && fail "cpack failed"; }
deb=$(ls "$build"/package/orvantel_*.deb)
architecture=$(dpkg-deb -f "$deb" Architecture)
echo "$(basename "$deb"): Architecture: $architecture"
[ "$architecture" = arm64 ] || fail "the package is for $architecture, not arm64"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package depends on no Qt libraries"
root="$build/package/root"
dpkg-deb -x "$deb" "$root"
aarch64-linux-gnu-readelf -h "$root/usr/bin/orvantel" | grep -q 'Machine:.*AArch64' ||
  fail "the packaged orvantel is not an AArch64 program"
# timeout answers 124 only when the program was still running at the kill.
rc=0
QT_QPA_PLATFORM=offscreen timeout 10 qemu-aarch64-static -L / "$root/usr/bin/orvantel" \
  >"$build/package/run.log" 2>&1 || rc=$?
if [ "$rc" -ne 124 ]; then
  cat "$build/package/run.log" >&2
  fail "the packaged orvantel ended by itself under qemu (status $rc)"
fi
echo "arm64.sh: $(basename "$deb") is for arm64 and its program starts under qemu"
