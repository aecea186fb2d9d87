#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Checks that the program of each Linux build tree is hardened as Debian
# builds its own: hardening-check (devscripts) on the program, and every
# compile of its sources, as the build ran it, with Debian's hardening flags.
#   sh tools/hardening/linux.sh BUILD_DIR...    (build/release build/arm64, say)
# Two of hardening-check's verdicts say nothing of this program, and are
# checked otherwise:
# - control flow protection: hardening-check reads x86's marking only, and the
#   linker marks a program only when every object in it is marked, which
#   Debian 12's glibc start files (Scrt1.o, crti.o) are not: no program built
#   on Debian 12 is marked, Debian's own neither. The instructions are there:
#   main begins with a landing pad (endbr64, endbr32 on i386; paciasp or bti
#   on arm64).
# - fortify: glibc checks a call only where the compiler knows the buffer's
#   size, and it knows none at the program's memcpy, memmove and memset calls
#   (they copy within Qt's and the standard library's containers), not even
#   with _FORTIFY_SOURCE=3; hardening-check then reports "only unprotected
#   functions found", a false alarm its manual describes. The flag is checked
#   on every compile instead.
set -eu

fail() {
  echo "hardening: $*" >&2
  exit 1
}
[ $# -gt 0 ] || fail "usage: linux.sh BUILD_DIR..."
command -v hardening-check >/dev/null || fail "needs hardening-check (apt-get install devscripts)"

for build in "$@"; do
  program=$build/ui/orvantel
  [ -x "$program" ] || fail "$program is not built"
  machine=$(readelf -h "$program" | sed -n 's/^ *Machine: *//p')
  case $machine in
    *X86-64*) objdump=objdump landing=endbr64 branch_flag=-fcf-protection ;;
    *80386*) objdump=objdump landing=endbr32 branch_flag=-fcf-protection ;;
    *AArch64*) objdump=aarch64-linux-gnu-objdump landing='paciasp|bti' branch_flag=-mbranch-protection=standard ;;
    *) fail "$program: no rule for the machine $machine" ;;
  esac
  echo "== $program ($machine)"
  hardening-check --nocfprotection --nofortify "$program" || fail "$program is not hardened"

  commands=$(ninja -C "$build" -t commands ui/orvantel | grep -e ' -c ')
  for flag in -fstack-protector-strong -fstack-clash-protection -D_FORTIFY_SOURCE=2 "$branch_flag"; do
    missing=$(printf '%s\n' "$commands" | grep -c -v -e " $flag " || true)
    [ "$missing" -eq 0 ] || fail "$missing of the program's compiles lack $flag"
  done
  # Fortified calls are made only when optimising.
  unoptimised=$(printf '%s\n' "$commands" | grep -c -v -E ' -O[1-3s] ' || true)
  [ "$unoptimised" -eq 0 ] || fail "$unoptimised of the program's compiles do not optimise"
  echo " Every compile ($(printf '%s\n' "$commands" | wc -l)): optimised, $branch_flag," \
    "-fstack-protector-strong -fstack-clash-protection -D_FORTIFY_SOURCE=2"

  command -v "$objdump" >/dev/null || fail "needs $objdump"
  first=$("$objdump" -d --no-show-raw-insn --disassemble=main "$program" |
    awk '/<main>:$/ { getline; print $2; exit }')
  printf '%s\n' "$first" | grep -q -x -E "$landing" ||
    fail "main begins with '$first', not with a landing pad ($landing)"
  echo " Branch protection: main begins with $first"
done
