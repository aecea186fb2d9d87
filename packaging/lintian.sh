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
status=0
lintian --fail-on error,warning --info --pedantic --display-experimental "$@" >"$log" 2>&1 ||
  status=$?
# lintian says once that it runs as root; that says nothing of the packages.
grep -v '^running with root privileges is not recommended!$' "$log" || true
if [ "$status" -ne 0 ]; then
  echo "lintian.sh: lintian finds errors or warnings (status $status) in $*" >&2
  exit 1
fi
echo "lintian.sh: no error and no warning in $*"
