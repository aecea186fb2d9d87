#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Reads the built installer's records back (msiinfo, msidump and msiextract,
# from msitools) and fails on the first that is not as Windows Installer and
# this project want it:
#   packaging/windows/check-msi.sh INSTALLER.msi [PROGRAM.exe]
# every GUID, in the tables and the summary, in upper case; the summary's
# template language that of ProductLanguage; its times SOURCE_DATE_EPOCH
# (tools/release/version.sh); the uninstall entry's InstallLocation set from
# the install folder before the product is registered, its icon kept; the
# program, the licence and the notices installed in one folder, the same
# bytes as built and as in the tree.
set -eu
msi=$(realpath "$1")
program=${2:+$(realpath "$2")}
cd "$(dirname "$0")/../.."
SOURCE_DATE_EPOCH=$(sh tools/release/version.sh epoch)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
check() {
  if [ "$1" = ok ]; then
    echo "check-msi.sh: ok: $2"
  else
    echo "check-msi.sh: FAILED: $2" >&2
    failures=$((failures + 1))
  fi
}
holds() { if eval "$1"; then echo ok; else echo no; fi; }

# msidump writes the binary tables' data (the icon) into the folder it runs in.
(cd "$scratch" && mkdir tables && cd tables && msidump -d . -s -t "$msi" >/dev/null)
tables=$scratch/tables
# A table's rows after its three header lines, tab-separated, without the
# format's carriage returns.
rows() { tail -n +4 "$tables/$1.idt" | tr -d '\r'; }
value() { rows Property | awk -F '\t' -v name="$1" '$1 == name { print $2 }'; }
summary() { rows _SummaryInformation | awk -F '\t' -v id="$1" '$1 == id { print $2 }'; }

guids=$(cat "$tables"/*.idt | grep -a -o '[0-9A-Fa-f]\{8\}-[0-9A-Fa-f]\{4\}-[0-9A-Fa-f]\{4\}-[0-9A-Fa-f]\{4\}-[0-9A-Fa-f]\{12\}')
lower=$(printf '%s\n' "$guids" | grep '[a-f]' || true)
check "$(holds '[ -n "$guids" ] && [ -z "$lower" ]')" \
  "$(printf '%s\n' "$guids" | sort -u | wc -l) GUIDs, all upper case${lower:+; lower case: $lower}"
check "$(holds '[ "$(summary 9)" = "$(summary 9 | tr a-f A-F)" ] && [ -n "$(summary 9)" ]')" \
  "the package code $(summary 9)"

language=$(value ProductLanguage)
template=$(summary 7)
check "$(holds '[ "${template#*;}" = "$language" ] && [ "$language" = 1046 ]')" \
  "the template $template has ProductLanguage $language"

# msidump shows the times in the local time zone.
when=$(date -d "@$SOURCE_DATE_EPOCH" '+%Y/%m/%d %H:%M:%S')
check "$(holds '[ "$(summary 12)" = "$when" ] && [ "$(summary 13)" = "$when" ]')" \
  "created $(summary 12), last saved $(summary 13): SOURCE_DATE_EPOCH, $when $(date +%Z)"
# msiinfo reads the same stream through libmsi, as Windows would.
check "$(holds 'msiinfo suminfo "$msi" | grep -qx "Template: $template"')" "msiinfo reads the template"

# Type 51 sets a property; it must run before RegisterProduct writes the entry.
action=$(rows CustomAction | awk -F '\t' '$3 == "ARPINSTALLLOCATION" { print $1 "\t" $2 "\t" $4 }')
name=$(printf '%s' "$action" | cut -f1)
sequence() { rows InstallExecuteSequence | awk -F '\t' -v action="$1" '$1 == action { print $3 }'; }
check "$(holds '[ "$(printf "%s" "$action" | cut -f2-)" = "$(printf "51\t[INSTALLDIR]")" ] &&
  [ -n "$(sequence "$name")" ] && [ "$(sequence "$name")" -gt "$(sequence CostFinalize)" ] &&
  [ "$(sequence "$name")" -lt "$(sequence RegisterProduct)" ]')" \
  "InstallLocation from [INSTALLDIR], set at $(sequence "$name"), registered at $(sequence RegisterProduct)"
icon=$(value ARPPRODUCTICON)
check "$(holds '[ -n "$icon" ] && rows Icon | cut -f1 | grep -qx "$icon"')" "the entry's icon $icon"

# Each file's folder, through its component.
folder() {
  component=$(rows File | awk -F '\t' -v file="$1" '$3 == file { print $2 }')
  rows Component | awk -F '\t' -v c="$component" '$1 == c { print $3 }'
}
check "$(holds '[ "$(folder orvantel.exe)" = INSTALLDIR ] && [ "$(folder LICENSE.txt)" = INSTALLDIR ] &&
  [ "$(folder THIRD-PARTY-NOTICES.txt)" = INSTALLDIR ]')" \
  "orvantel.exe, LICENSE.txt and THIRD-PARTY-NOTICES.txt installed in one folder"
msiextract -C "$scratch/files" "$msi" >/dev/null
installed=$scratch/files/Orvantel
check "$(holds 'cmp -s "$installed/LICENSE.txt" LICENSE &&
  cmp -s "$installed/THIRD-PARTY-NOTICES.txt" packaging/THIRD-PARTY-NOTICES')" \
  "the licence and the notices are the tree's"
if [ -n "$program" ]; then
  check "$(holds 'cmp -s "$installed/orvantel.exe" "$program"')" "the program is $program"
fi

[ "$failures" -eq 0 ] || { echo "check-msi.sh: $failures failed" >&2; exit 1; }
echo "check-msi.sh: $(basename "$msi"): every record as it should be"
