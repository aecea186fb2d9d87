#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# The arm64 checks themselves, where the arm64 packages are installed (the root
# tools/cross/arm64.sh makes): the cross build in build/arm64, every test under
# qemu, the Debian package, its architecture, and that its program starts.
set -eu
cd "$(dirname "$0")/../.."
fail() {
  echo "arm64: $*" >&2
  exit 1
}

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
echo "arm64: $(basename "$deb") is for arm64 and its program starts under qemu"
