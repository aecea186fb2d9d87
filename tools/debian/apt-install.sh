#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Installs a built package as the README tells a user to, with
# "apt install ./orvantel_VERSION_ARCH.deb", into a fresh root of a Debian
# release, and starts the installed program there offscreen.
#   sh tools/debian/apt-install.sh DEB [SUITE]    (default bookworm; as root)
# The root is build/roots/install-SUITE, made anew and removed after. This
# script runs itself inside the root for the install and the checks.
set -eu

fail() {
  echo "apt-install.sh: $*" >&2
  exit 1
}

if [ "${1:-}" = --inside ]; then
  deb=$2
  cd /tmp
  apt-get -q update >/dev/null
  DEBIAN_FRONTEND=noninteractive apt-get -q install -y "./$(basename "$deb")" >apt.log 2>&1 ||
    { tail -n 30 apt.log >&2; fail "apt could not install $deb"; }
  [ -x /usr/bin/orvantel ] || fail "no /usr/bin/orvantel"
  desktop=$(grep -lx 'Exec=orvantel' /usr/share/applications/*.desktop) ||
    fail "no desktop entry in /usr/share/applications starts orvantel"
  # timeout answers 124 only when the program was still running at the kill.
  rc=0
  QT_QPA_PLATFORM=offscreen timeout 3 orvantel >run.log 2>&1 || rc=$?
  [ $rc -eq 124 ] || { cat run.log >&2; fail "orvantel ended by itself (status $rc)"; }
  # shellcheck source=/dev/null
  . /etc/os-release
  echo "apt-install.sh: $PRETTY_NAME: $(dpkg-query -W -f='${Package} ${Version}' orvantel) installed" \
    "with $(grep -c '^Setting up' apt.log) packages; /usr/bin/orvantel and $desktop in place;" \
    "started offscreen, it stayed up until ended"
  exit 0
fi

deb=${1:?usage: apt-install.sh DEB [SUITE]}
suite=${2:-bookworm}
[ -f "$deb" ] || fail "no package $deb"
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)/build/roots/install-$suite

sh "$here/root.sh" make "$suite" "$root"
cp "$deb" "$0" "$root/tmp/"
sh "$here/root.sh" run "$root" sh /tmp/apt-install.sh --inside "/tmp/$(basename "$deb")"
sh "$here/root.sh" remove "$root"
