#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# The README's test command and the Wayland journey in a fresh root of a Debian
# release, as a new user of that release would run them; then the package's
# checks with that release's validators (appstream, desktop-file-utils, lintian).
#   sh tools/debian/test.sh [SUITE]    (default trixie; as root)
# The root is build/roots/SUITE, made anew each time; the files git knows are
# copied into it at the checkout's path, so nothing built here is reused.
set -eu
cd "$(dirname "$0")/../.."

suite=${1:-trixie}
root=build/roots/$suite
# What the journey needs beyond the README's command.
journey_packages="sway wtype grim wl-clipboard qt6-wayland dbus-daemon at-spi2-core python3-pyatspi"

sh tools/debian/root.sh make "$suite" "$root"
sh tools/debian/copy-checkout.sh "$root"
sh tools/debian/root.sh run "$root" sh -ec "
  cd '$PWD'
  sh scripts/test.sh
  sh scripts/setup.sh $journey_packages
  /usr/bin/python3 tests/wayland/journey.py build/release
  sh scripts/setup.sh dpkg-dev file desktop-file-utils appstream lintian
  packaging/check.sh build/release
"
sh tools/debian/root.sh remove "$root"
