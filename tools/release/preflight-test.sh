#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Checks that scripts/release.sh refuses, with its reason and before it builds
# anything, what it cannot make right: a checkout without git on PATH, a
# checkout that differs from its commit, a tree that is neither a checkout nor
# an unpacked source tarball, and a user who is not root and has no sudo, or a
# sudo that says no; and that tools/release/preflight.sh lets a clean clone and
# an unpacked tarball without git through. Works on clones of this commit in a
# temporary folder, removed after; the unprivileged runs are as nobody
# (setpriv), with a PATH that holds no sudo or a sudo that refuses.
#   sh tools/release/preflight-test.sh    (as root, in a git checkout)
set -eu
cd "$(dirname "$0")/../.."
fail() {
  echo "preflight-test.sh: $*" >&2
  exit 1
}
[ "$(id -u)" -eq 0 ] || fail "needs root, to run the checks as another user"
command -v git >/dev/null 2>&1 || fail "needs git"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
nobody=65534

# PATH folders: every program of this machine's but the named ones.
path_without() {
  dir=$work/path-without-$(echo "$@" | tr ' ' '-')
  mkdir "$dir"
  for from in /usr/local/sbin /usr/local/bin /usr/sbin /usr/bin /sbin /bin; do
    for program in "$from"/*; do
      name=${program##*/}
      case " $* " in *" $name "*) continue ;; esac
      [ -x "$program" ] && [ ! -e "$dir/$name" ] && ln -s "$program" "$dir/$name"
    done
  done
  echo "$dir"
}
no_sudo=$(path_without sudo)
no_git=$(path_without git sudo)
mkdir "$work/refusing-sudo"
printf '#!/bin/sh\necho "sudo: a password is required" >&2\nexit 1\n' >"$work/refusing-sudo/sudo"
chmod 755 "$work/refusing-sudo/sudo"

clone() {
  git clone -q --no-local . "$work/$1"
  echo "$work/$1"
}
version=$(sh tools/release/version.sh version)
sh tools/release/source-tarball.sh "$work/orvantel.tar.gz"
mkdir "$work/tarball" "$work/bare"
tar -xzf "$work/orvantel.tar.gz" -C "$work/tarball"
tar -xzf "$work/orvantel.tar.gz" -C "$work/bare"
rm "$work/bare/orvantel-$version/.source-date-epoch"

dirty=$(clone dirty)
echo "an edit" >>"$dirty/README.md"
staged=$(clone staged)
echo "a new file" >"$staged/NEW"
git -C "$staged" add NEW
unprivileged=$(clone unprivileged)
mkdir "$work/home"
chown -R "$nobody:$nobody" "$unprivileged" "$work/home"

# release.sh in TREE, as USER (root or nobody) with PATH: refused with a
# message that holds EXPECTED, and nothing built.
refuses() {
  case_name=$1 tree=$2 user=$3 path=$4 expected=$5
  set -- env -i HOME="$work/home" LANG=C.UTF-8 PATH="$path" sh scripts/release.sh
  [ "$user" = root ] || set -- setpriv --reuid="$nobody" --regid="$nobody" --clear-groups "$@"
  status=0
  (cd "$tree" && "$@" >"$work/out" 2>"$work/err") || status=$?
  [ "$status" -ne 0 ] || fail "$case_name: release.sh went on (status 0): $(cat "$work/out")"
  grep -q -F -- "$expected" "$work/err" ||
    fail "$case_name: the refusal does not say \"$expected\": $(cat "$work/err")"
  for made in build dist; do
    [ ! -e "$tree/$made" ] || fail "$case_name: release.sh made $made/ before refusing"
  done
  echo "ok: $case_name: $(tail -n 1 "$work/err")"
}
refuses "no git" "$(clone no-git)" root "$no_git" "git is not installed"
refuses "an edited file" "$dirty" root "$PATH" "differs from its commit"
refuses "a staged new file" "$staged" root "$PATH" "differs from its commit"
refuses "no checkout, no .source-date-epoch" "$work/bare/orvantel-$version" root "$no_git" \
  "neither a git checkout nor an unpacked source tarball"
refuses "not root, no sudo" "$unprivileged" nobody "$no_sudo" "needs root or sudo"
refuses "not root, sudo refuses" "$unprivileged" nobody "$work/refusing-sudo:$no_sudo" \
  "sudo does not let"

# What release.sh builds from: a clean clone, and the tarball without git.
lets_through() {
  case_name=$1 tree=$2 path=$3
  (cd "$tree" && env -i HOME="$work/home" LANG=C.UTF-8 PATH="$path" sh tools/release/preflight.sh) ||
    fail "$case_name: preflight.sh refuses it"
  echo "ok: $case_name: let through"
}
lets_through "a clean clone" "$(clone clean)" "$PATH"
lets_through "the unpacked tarball, no git" "$work/tarball/orvantel-$version" "$no_git"
echo "preflight-test.sh: every refusal before the build, with its reason"
