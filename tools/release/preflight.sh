#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Refuses, before anything is built, a release that scripts/release.sh could
# not make right here. A release is of a commit: a git checkout that git can
# read and that is as committed (files git does not track reach no artefact),
# or the unpacked source tarball made from one, which carries the commit's time
# in .source-date-epoch and needs no git. The arm64 package's Debian root and
# installing what is missing need root, or sudo.
#   sh tools/release/preflight.sh     (exit 0: nothing stands in the way)
set -eu
cd "$(dirname "$0")/../.."
fail() {
  echo "release.sh: $*" >&2
  exit 1
}

if [ -e .git ]; then
  command -v git >/dev/null 2>&1 ||
    fail "this is a git checkout but git is not installed (apt-get install git): without it" \
      "the release could not name its commit nor take the commit's time and files"
  git rev-parse -q --verify HEAD >/dev/null || fail "git cannot read this checkout's commit (see above)"
  if ! git diff --quiet HEAD --; then
    git diff --stat HEAD -- >&2
    fail "the checkout differs from its commit $(git rev-parse --short HEAD) (above):" \
      "commit or stash the changes, so that the release is that commit"
  fi
elif [ ! -f .source-date-epoch ]; then
  fail "$PWD is neither a git checkout nor an unpacked source tarball (which has .source-date-epoch)"
fi

version=$(sh tools/release/version.sh version)
grep -q "^## \[$version\] - [0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}$" CHANGELOG.md ||
  fail "CHANGELOG.md has no entry \"## [$version] - YYYY-MM-DD\""

if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 ||
    fail "needs root or sudo, which is not installed: the arm64 package is built in a" \
      "Debian root (debootstrap, chroot), and missing packages are installed with apt-get"
  # Asks for the password now, if sudo wants one, rather than halfway.
  sudo -v || fail "sudo does not let $(id -un) run commands as root, which the arm64 package's" \
    "Debian root and apt-get need"
fi
