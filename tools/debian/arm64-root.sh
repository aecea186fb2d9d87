#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# A fresh Debian 12 root (tools/debian/root.sh) that cross-builds Orvantel for
# arm64: the arm64 architecture added inside it, with the cross compiler,
# CMake, Ninja, Qt for arm64 and this machine's Qt tools, dpkg-dev and file
# (cpack's dependency scan). This machine's architectures and packages stay as
# they are.
#   sh tools/debian/arm64-root.sh DIR [PACKAGE...]   (as root)
# The extra packages are installed too; apt's output goes to DIR/tmp/apt.log.
set -eu
root=$1
shift
packages="g++-aarch64-linux-gnu cmake ninja-build python3 qt6-base-dev:arm64 qt6-base-dev-tools dpkg-dev file $*"

sh "$(dirname "$0")/root.sh" make bookworm "$root"
sh "$(dirname "$0")/root.sh" run "$root" sh -ec "
  umask 022
  dpkg --add-architecture arm64
  apt-get -q update >/tmp/apt.log
  DEBIAN_FRONTEND=noninteractive apt-get -q install -y --no-install-recommends $packages \
    >>/tmp/apt.log 2>&1 || { tail -n 30 /tmp/apt.log >&2; exit 1; }
"
