#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Runs a command as a caller would, with an empty home folder and a /tmp of its
# own, and fails when the command leaves anything in either: what a build or a
# test run writes there (wine's menu entries, its server's folders, a test's
# scratch files) stays on the caller's machine.
#   sh tools/cross/host-untouched.sh COMMAND [ARGUMENT...]
# For example: sh tools/cross/host-untouched.sh sh scripts/build-windows.sh
# The command's exit status is kept; what was left is listed. Needs root: /tmp
# is a tmpfs in a mount namespace of the run's own (holding, like the host's,
# an empty .X11-unix for X servers), so nothing else on the machine shows up
# in it and nothing of the run's reaches the real one.
set -eu
[ $# -gt 0 ] || { echo "usage: host-untouched.sh COMMAND [ARGUMENT...]" >&2 && exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "host-untouched.sh: needs root, for a /tmp of its own" >&2 && exit 1; }
# shellcheck disable=SC2016 # expanded by the inner shell
exec unshare --mount --propagation private sh -c '
  set -u
  mount -t tmpfs -o mode=1777 host-untouched /tmp
  mkdir -m 1777 /tmp/.X11-unix
  mkdir -m 700 /tmp/home
  status=0
  env -u TMPDIR HOME=/tmp/home "$@" || status=$?
  left=$(cd /tmp && find . -mindepth 1 ! -path ./home ! -path ./.X11-unix | LC_ALL=C sort)
  if [ -n "$left" ]; then
    echo "host-untouched.sh: left in the home folder (home/) and /tmp:" >&2
    echo "$left" | sed "s#^\./#  #" >&2
    [ "$status" -ne 0 ] || status=1
  fi
  exit "$status"' sh "$@"
