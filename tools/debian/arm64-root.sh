#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# A fresh Debian 12 root (tools/debian/foreign-root.sh) that cross-builds
# Orvantel for arm64: the arm64 architecture added inside it, with the cross compiler,
# CMake, Ninja, Qt for arm64 and this machine's Qt tools, dpkg-dev and file
# (cpack's dependency scan). This machine's architectures and packages stay as
# they are.
#   sh tools/debian/arm64-root.sh DIR [PACKAGE...]   (as root)
# The extra packages are installed too; apt's output goes to DIR/tmp/apt.log.
set -eu
root=$1
shift
sh "$(dirname "$0")/foreign-root.sh" arm64 "$root" g++-aarch64-linux-gnu cmake ninja-build python3 \
  qt6-base-dev:arm64 qt6-base-dev-tools dpkg-dev file "$@"
