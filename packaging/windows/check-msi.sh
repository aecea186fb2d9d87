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
# the install folder before the product is registered, its icon kept; every
# text in the code page its record names (the database's the .wxs's Codepage,
# the summary's its PID_CODEPAGE); the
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
# expect DESCRIPTION COMMAND...: the record is right when COMMAND succeeds.
expect() {
  description=$1
  shift
  if "$@"; then
    echo "check-msi.sh: ok: $description"
  else
    echo "check-msi.sh: FAILED: $description" >&2
    failures=$((failures + 1))
  fi
}

# msidump writes the binary tables' data (the icon) into the folder it runs in.
(cd "$scratch" && mkdir tables && cd tables && msidump -d . -s -t "$msi" >/dev/null)
tables=$scratch/tables
# A table's rows after its three header lines, tab-separated, without the
# format's carriage returns.
rows() { tail -n +4 "$tables/$1.idt" | tr -d '\r'; }
value() { rows Property | awk -F '\t' -v name="$1" '$1 == name { print $2 }'; }
summary() { rows _SummaryInformation | awk -F '\t' -v id="$1" '$1 == id { print $2 }'; }
sequence() { rows InstallExecuteSequence | awk -F '\t' -v action="$1" '$1 == action { print $3 }'; }
# Each file's folder, through its component.
folder() {
  component=$(rows File | awk -F '\t' -v file="$1" '$3 == file { print $2 }')
  rows Component | awk -F '\t' -v c="$component" '$1 == c { print $3 }'
}

guids=$(cat "$tables"/*.idt | grep -a -o '[0-9A-Fa-f]\{8\}-[0-9A-Fa-f]\{4\}-[0-9A-Fa-f]\{4\}-[0-9A-Fa-f]\{4\}-[0-9A-Fa-f]\{12\}')
lower=$(printf '%s\n' "$guids" | grep '[a-f]' || true)
upper_case() { [ -n "$guids" ] && [ -z "$lower" ]; }
expect "$(printf '%s\n' "$guids" | sort -u | wc -l) GUIDs, all upper case${lower:+; lower case: $lower}" \
  upper_case
code=$(summary 9)
upper_code() { [ -n "$code" ] && [ "$code" = "$(printf '%s' "$code" | tr a-f A-F)" ]; }
expect "the package code $code" upper_code

language=$(value ProductLanguage)
template=$(summary 7)
same_language() { [ "${template#*;}" = "$language" ] && [ "$language" = 1046 ]; }
expect "the template $template has ProductLanguage $language" same_language
# msidump shows the times in the local time zone.
when=$(date -d "@$SOURCE_DATE_EPOCH" '+%Y/%m/%d %H:%M:%S')
dated() { [ "$(summary 12)" = "$when" ] && [ "$(summary 13)" = "$when" ]; }
expect "created $(summary 12), last saved $(summary 13): SOURCE_DATE_EPOCH, $when $(date +%Z)" dated
# msiinfo reads the same stream through libmsi, as Windows would.
expect "msiinfo reads the template" sh -c 'msiinfo suminfo "$1" | grep -qx "Template: $2"' sh \
  "$msi" "$template"

# msidump writes the database's code page as the one row of _ForceCodepage,
# and the summary's strings as they are stored.
wxs=packaging/windows/orvantel.wxs
codepage=$(sed -n 's/.*<Product .*Codepage="\([0-9]*\)".*/\1/p' "$wxs")
database=$(tr -d '\r\0' <"$tables/_ForceCodepage.idt" | awk -F '\t' 'NF == 2 { print $1 }')
expect "the database's code page $database, the .wxs's Codepage $codepage" [ "$database" = "$codepage" ]
comments=$(sed -n 's/.*Comments="\([^"]*\)".*/\1/p' "$wxs")
in_its_codepage() { [ "$(summary 6 | iconv -f "CP$(summary 1)" -t UTF-8)" = "$comments" ]; }
expect "the summary's comments in its code page $(summary 1): $comments" in_its_codepage

# Type 51 sets a property; it must run before RegisterProduct writes the entry.
action=$(rows CustomAction | awk -F '\t' '$3 == "ARPINSTALLLOCATION" { print $1 }')
set_in_time() {
  [ "$(rows CustomAction | awk -F '\t' -v a="$action" '$1 == a { print $2 "," $4 }')" = "51,[INSTALLDIR]" ] &&
    [ -n "$(sequence "$action")" ] && [ "$(sequence "$action")" -gt "$(sequence CostFinalize)" ] &&
    [ "$(sequence "$action")" -lt "$(sequence RegisterProduct)" ]
}
expect "InstallLocation from [INSTALLDIR], set at $(sequence "$action"), registered at $(sequence RegisterProduct)" \
  set_in_time
icon=$(value ARPPRODUCTICON)
has_icon() { [ -n "$icon" ] && rows Icon | cut -f1 | grep -qx "$icon"; }
expect "the entry's icon $icon" has_icon

one_folder() {
  [ "$(folder orvantel.exe)" = INSTALLDIR ] && [ "$(folder LICENSE.txt)" = INSTALLDIR ] &&
    [ "$(folder THIRD-PARTY-NOTICES.txt)" = INSTALLDIR ]
}
expect "orvantel.exe, LICENSE.txt and THIRD-PARTY-NOTICES.txt installed in one folder" one_folder
msiextract -C "$scratch/files" "$msi" >/dev/null
installed=$scratch/files/Orvantel
the_trees() {
  cmp -s "$installed/LICENSE.txt" LICENSE &&
    cmp -s "$installed/THIRD-PARTY-NOTICES.txt" packaging/THIRD-PARTY-NOTICES
}
expect "the licence and the notices are the tree's" the_trees
[ -z "$program" ] || expect "the program is $program" cmp -s "$installed/orvantel.exe" "$program"

[ "$failures" -eq 0 ] || { echo "check-msi.sh: $failures failed" >&2; exit 1; }
echo "check-msi.sh: $(basename "$msi"): every record as it should be"
