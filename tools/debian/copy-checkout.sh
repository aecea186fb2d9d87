#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Copies the files git knows of, as they are now, into a Debian root at the
# checkout's own path, where the tests look for them; nothing built, nothing
# that .gitignore leaves out (node_modules, build folders):
#   sh tools/debian/copy-checkout.sh ROOT
set -eu
root=$1
cd "$(dirname "$0")/../.."
git rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  { echo "copy-checkout.sh: needs a git checkout" >&2 && exit 1; }
mkdir -p "$root$PWD"
git ls-files -z --cached --others --exclude-standard | tar -c --null -T - | tar -x -C "$root$PWD"
