#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Builds the arm64 Debian package from the source tarball in a throwaway
# Debian 12 root (tools/debian/arm64-root.sh), where the arm64 architecture and
# the cross compiler are added: this machine's architectures and packages stay
# as they are.
#   sh tools/release/arm64-package.sh orvantel-VERSION.tar.gz OUTPUT_DIR
# Writes OUTPUT_DIR/orvantel_VERSION_arm64.deb and OUTPUT_DIR/arm64-tools.txt
# (tools/release/tool-versions.sh inside the root, with the packages whose
# files the build read, tools/release/build-inputs.sh). The root is
# build/roots/release-arm64, removed after. Under faketime (FAKETIME set),
# the build in the root runs at the same faked time. Needs root and
# debootstrap.
set -eu
tarball=$(realpath "$1")
output=$(realpath -m "$2")
cd "$(dirname "$0")/../.."
root=build/roots/release-arm64
name=$(basename "$tarball" .tar.gz)

extra=""
wrap=""
if [ -n "${FAKETIME:-}" ]; then
  extra=faketime
  wrap="faketime -f '$FAKETIME'"
fi
sh tools/debian/arm64-root.sh "$root" $extra
mkdir -p "$root/build"
cp "$tarball" "$root/build/"
# The caller's time zone and locale come along into the root's build.
sh tools/debian/root.sh run "$root" env TZ="${TZ:-}" LANG="${LANG:-C.UTF-8}" ${LC_ALL:+LC_ALL="$LC_ALL"} \
  sh -ec "
  umask 022
  cd /build && tar -xzf $name.tar.gz && cd $name
  $wrap cmake --preset arm64 -B build/arm64 -DCMAKE_BUILD_TYPE=Release \
    -DORVANTEL_BUILD_TESTS=OFF -DORVANTEL_BUILD_BENCH=OFF >/build/build.log
  $wrap cmake --build build/arm64 >>/build/build.log || { cat /build/build.log >&2; exit 1; }
  $wrap cpack --config build/arm64/CPackConfig.cmake -G DEB -B build/arm64/package >>/build/build.log 2>&1 ||
    { cat /build/build.log >&2; exit 1; }
  sh tools/release/link-trace.sh build/arm64 ui/orvantel /build/arm64-trace.txt
  inputs=\$(sh tools/release/build-inputs.sh build/arm64 /build/arm64-trace.txt)
  { echo \"the root: Debian \$(cat /etc/debian_version)\"
    sh tools/release/tool-versions.sh aarch64-linux-gnu-g++ aarch64-linux-gnu-ld cmake ninja python3 \
      qt6-base-dev-tools dpkg-dev gzip \$inputs; } >/build/arm64-tools.txt
"
mkdir -p "$output"
cp "$root/build/$name/build/arm64/package/"orvantel_*_arm64.deb "$root/build/arm64-tools.txt" "$output/"
sh tools/debian/root.sh remove "$root"
