#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Writes the Debian changelog of the package from CHANGELOG.md: one entry per
# "## [VERSION] - YYYY-MM-DD" heading, its bullets as the entry's items, signed
# by MAINTAINER at midnight UTC of the entry's date.
# Usage: debian-changelog.sh CHANGELOG.md PACKAGE "NAME <ADDRESS>"
set -eu
usage="usage: debian-changelog.sh CHANGELOG.md PACKAGE MAINTAINER"

awk -v package="${2:?$usage}" -v maintainer="${3:?$usage}" '
  function close_entry() {
    if (version == "") return
    # The trailer wants the date in RFC 5322 form, weekday included.
    command = "LC_ALL=C date -u -R -d " day
    command | getline stamp
    close(command)
    printf "\n -- %s  %s\n", maintainer, stamp
  }
  /^## \[[^]]*\] - [0-9-]+$/ {
    close_entry()
    if (version != "") print ""
    version = $2
    gsub(/[][]/, "", version)
    day = $4
    printf "%s (%s) unstable; urgency=medium\n\n", package, version
    next
  }
  /^## / { close_entry(); version = ""; next }
  version == "" { next }
  /^- / { print "  * " substr($0, 3); next }
  /^  [^ ]/ { print "    " substr($0, 3); next }
  END { close_entry() }
' "${1:?$usage}"
