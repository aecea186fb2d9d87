#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Prints the Debian packages whose files went into a build's program, one
# PACKAGE:ARCH a line, for tools/release/tool-versions.sh: the headers that
# its compiles read (ninja's record of each object's inputs) and the objects,
# archives and libraries that its link loaded (a trace of
# tools/release/link-trace.sh). Their code is in the program (inline
# functions, templates, start-up files, static libraries) or it is linked to
# them.
#   sh tools/release/build-inputs.sh BUILD_DIR TRACE
# A file from outside the source tree and the build that no package holds
# stops it with an error.
set -eu
build=$(realpath "$1")
trace=$2
tree=$(cd "$(dirname "$0")/../.." && pwd)
fail() {
  echo "build-inputs.sh: $*" >&2
  exit 1
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
{
  ninja -C "$build" -t deps | sed -n 's/^    \(\/.*\)$/\1/p'
  # ld's "(ARCHIVE)MEMBER", wasm-ld's "ARCHIVE(MEMBER)", a whole file.
  sed -n 's/^(\(\/[^)]*\)).*$/\1/p; s/^\(\/[^(]*\.a\)(.*$/\1/p; /^\/[^()]*$/p' "$trace"
} | LC_ALL=C sort -u | xargs -r realpath -s | grep -v -e "^$tree/" -e "^$build/" |
  LC_ALL=C sort -u >"$scratch/files"
# dpkg names "PACKAGE:ARCH: PATH", or "A, B: PATH" for a path that two hold.
owners() { sed -n 's/^\([^:/][^/]*\): \(\/.*\)$/\1/p' | tr ',' '\n' | sed 's/^ *//'; }
xargs -r dpkg -S <"$scratch/files" 2>/dev/null >"$scratch/owned" || true
owners <"$scratch/owned" >"$scratch/packages"
sed -n 's/^[^/]*: \(\/.*\)$/\1/p' "$scratch/owned" | LC_ALL=C sort -u >"$scratch/found"
# The rest through its links, or by its path before the /usr merge (/lib/...).
LC_ALL=C comm -23 "$scratch/files" "$scratch/found" | while read -r path; do
  real=$(realpath "$path")
  { dpkg -S "$real" 2>/dev/null || dpkg -S "$(echo "$real" | sed 's#^/usr/lib/#/lib/#')" 2>/dev/null; } |
    owners | grep . || fail "no Debian package holds $path"
done >>"$scratch/packages"
LC_ALL=C sort -u "$scratch/packages"
