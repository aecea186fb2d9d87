#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Checks Debian packages with lintian: any error or warning fails; the
# informative and pedantic notes are shown, to be weighed by a person.
# Usage: packaging/lintian.sh PACKAGE.deb...
set -eu
[ $# -gt 0 ] || { echo "usage: lintian.sh PACKAGE.deb..." >&2 && exit 2; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The Standards-Version is the newest policy's, which Debian 13's lintian
# knows. Debian 12's knows policy up to 4.6.2 and can only warn that the field
# is newer than it checks: that says nothing of the package, so that one tag is
# left out where lintian's policy list is older than the field.
declared=$(sed -n 's/^Standards-Version: *//p' "$(dirname "$0")/debian/control")
known=$(sed -n 's/^ *"version" *: *"\([0-9.]*\)".*/\1/p' \
  /usr/share/lintian/data/debian-policy/releases.json 2>/dev/null | sort -V | tail -n 1)
older=""
if [ -n "$known" ] && dpkg --compare-versions "$declared" gt "$known"; then
  older="--suppress-tags newer-standards-version"
  echo "lintian.sh: this lintian knows policy up to $known, older than Standards-Version" \
    "$declared: its newer-standards-version is left out"
fi
status=0
# shellcheck disable=SC2086 # two words or none
lintian --fail-on error,warning --info --pedantic --display-experimental $older "$@" >"$log" 2>&1 ||
  status=$?
# lintian says once that it runs as root; that says nothing of the packages.
grep -v '^running with root privileges is not recommended!$' "$log" || true
if [ "$status" -ne 0 ]; then
  echo "lintian.sh: lintian finds errors or warnings (status $status) in $*" >&2
  exit 1
fi
echo "lintian.sh: no error and no warning in $*"
