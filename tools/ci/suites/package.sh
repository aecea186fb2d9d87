#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Install, package and start: the desktop entry and the metainfo validated, the
# package checked by lintian; then apt installs it into fresh Debian 12 and 13
# roots, as the README tells a user, and starts it. The package built on Debian
# 12 installs on 13 too, where apt finds the renamed (t64) Qt libraries by their
# old names.
#   sh tools/ci/suites/package.sh [BUILD]   (BUILD: a native build, build/release by default)
set -eu
cd "$(dirname "$0")/../../.."
build=${1:-build/release}
. tools/ci/needs.sh
needs_root "for the Debian roots"
needs lintian desktop-file-validate:desktop-file-utils appstreamcli:appstream debootstrap

packaging/check.sh "$build"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/package" >/dev/null
for suite in bookworm trixie; do
  sh tools/debian/apt-install.sh "$build"/package/orvantel_*_"$(dpkg --print-architecture)".deb $suite
done
