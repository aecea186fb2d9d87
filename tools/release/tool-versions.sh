#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Prints the Debian package, version and architecture of each tool and
# library that a build used, one a line, for the release's build-info file:
#   sh tools/release/tool-versions.sh NAME...
# A NAME that is a command names the package that holds the program it runs
# (g++ is g++-12's, clang emscripten's clang-14's); any other NAME is a package.
set -eu
for name in "$@"; do
  case $name in
    *:*) package=$name ;;
    *)
      if path=$(command -v "$name" 2>/dev/null); then
        # dpkg knows some programs by their paths before the /usr merge.
        real=$(realpath "$path")
        package=$(dpkg -S "$real" 2>/dev/null || dpkg -S "${real#/usr}" 2>/dev/null) ||
          { echo "tool-versions.sh: no package holds $real" >&2 && exit 1; }
        package=${package%%: *}
      else
        package=$name
      fi
      ;;
  esac
  dpkg-query -W -f='${Package} ${Version} ${Architecture}\n' "$package"
done | LC_ALL=C sort -u # in byte order, whatever the caller's locale
