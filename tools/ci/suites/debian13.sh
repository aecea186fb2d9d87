#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# The README's test command, the Wayland journey and the package checks in a
# fresh trixie root: debootstrap from the archive apt uses here, the checkout
# copied in and built from nothing, Qt 6.8, sway 1.10 and at-spi2-core 2.56 as a
# new user of Debian 13 has them.
#   sh tools/ci/suites/debian13.sh
set -eu
cd "$(dirname "$0")/../../.."
. tools/ci/needs.sh
needs_root "for the Debian root"
needs debootstrap git

sh tools/debian/test.sh trixie
