#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Links a built program once more, as its build links it, into a scratch file
# with the linker's trace on, and writes the trace: every object and archive
# member that the link loaded, which packaging/notices/make_notices.py turns
# into the notices; for a Linux program also a line "NEEDED SONAME" for each
# shared library that it needs, as the linker offers it more than it keeps
# (--as-needed). The built program is left as it is.
#   sh tools/release/link-trace.sh BUILD_DIR PROGRAM TRACE
# PROGRAM is the program's path inside BUILD_DIR, as the build names it
# (win32/orvantel.exe, web/site/orvantel_module.js, ui/orvantel).
set -eu
build=$1
program=$2
trace=$(realpath -m "$3")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# ninja prints the commands that make the program, its own link last, as
# ": && LINK -o PROGRAM ... && :".
link=$(ninja -C "$build" -t commands "$program" | tail -n 1 | sed 's/^: && //; s/ && :$//')
case $link in *" -o $program "*) ;; *) echo "link-trace.sh: no link of $program in $build" >&2 && exit 1 ;; esac
# Given twice, GNU ld names the archive members too; lld takes it alike.
ext=${program##*/}
ext=${ext#*.}
[ "$ext" != "${program##*/}" ] || ext=out
link=$(printf '%s\n' "$link" | sed "s# -o $program # -Wl,--trace,--trace -o $scratch/program.$ext #;
  s# -Wl,--out-implib,[^ ]*##")
(cd "$build" && eval "$link") >"$trace"
[ "$ext" != out ] ||
  LC_ALL=C readelf -d "$scratch/program.$ext" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/NEEDED \1/p' >>"$trace"
