#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Prints the Debian package, version and architecture of each tool and
# library that a build used, one a line, for the release's build-info file:
#   sh tools/release/tool-versions.sh NAME...
# A NAME that is a command names the package that holds the program it runs
# (g++ is g++-12's, clang-14 clang-14's); any other NAME is an installed
# package (PACKAGE or PACKAGE:ARCH). A NAME that is neither stops it with an
# error: a shorter list would say that a build used less than it did.
set -eu
fail() {
  echo "tool-versions.sh: $*" >&2
  exit 1
}
packages=""
for name in "$@"; do
  case $name in
    *:*) package=$name ;;
    *)
      if path=$(command -v "$name" 2>/dev/null); then
        # dpkg knows some programs by their paths before the /usr merge.
        real=$(realpath "$path")
        package=$(dpkg -S "$real" 2>/dev/null || dpkg -S "${real#/usr}" 2>/dev/null) ||
          fail "no package holds $real"
        package=${package%%: *}
      else
        package=$name
      fi
      ;;
  esac
  status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null) || status=""
  case $status in ii*) ;; *) fail "$name is neither a command here nor an installed package" ;; esac
  packages="$packages $package"
done
# shellcheck disable=SC2086 # one word a package
listing=$(dpkg-query -W -f='${Package} ${Version} ${Architecture}\n' $packages) ||
  fail "dpkg-query failed for:$packages"
printf '%s\n' "$listing" | LC_ALL=C sort -u # in byte order, whatever the caller's locale
