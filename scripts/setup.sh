#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Installs what building, running and testing Orvantel needs on Debian 12 or 13,
# through apt-get (with sudo when not root); the names hold on both releases.
# Extra package names given as arguments are installed too. Does nothing when
# all are present.
set -eu

packages="g++ cmake ninja-build python3 libgtest-dev libbenchmark-dev qt6-base-dev qt6-base-dev-tools \
fonts-dejavu-core fonts-liberation2 $*"

native=$(dpkg --print-architecture)
missing=""
for package in $packages; do
  # A plain name is this machine's architecture's package, also where others are
  # added (the arm64 cross build); architecture-independent ones answer plainly.
  case $package in *:*) own=$package ;; *) own=$package:$native ;; esac
  status=$(dpkg-query -W -f='${db:Status-Status}' "$own" 2>/dev/null ||
    dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = installed ] || missing="$missing $package"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=""
elif command -v sudo >/dev/null 2>&1; then
  sudo=sudo
else
  echo "setup: these packages are missing and neither root nor sudo is available:$missing" >&2
  exit 1
fi
echo "setup: installing$missing"
$sudo apt-get -o DPkg::Lock::Timeout=900 update
# shellcheck disable=SC2086 # one word per package
$sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends $missing
