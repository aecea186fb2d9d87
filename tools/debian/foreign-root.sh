#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# A fresh Debian 12 root (tools/debian/root.sh) with a foreign architecture
# added inside it and the given packages installed, so that this machine's
# architectures and packages stay as they are:
#   sh tools/debian/foreign-root.sh ARCH DIR PACKAGE...   (as root)
# apt's output goes to DIR/tmp/apt.log, its end to the error output on failure.
set -eu
arch=$1
root=$2
shift 2
sh "$(dirname "$0")/root.sh" make bookworm "$root"
sh "$(dirname "$0")/root.sh" run "$root" sh -ec "
  umask 022
  dpkg --add-architecture $arch
  apt-get -q update >/tmp/apt.log
  DEBIAN_FRONTEND=noninteractive apt-get -q install -y --no-install-recommends $* \
    >>/tmp/apt.log 2>&1 || { tail -n 30 /tmp/apt.log >&2; exit 1; }
"
