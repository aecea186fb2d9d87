#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# A fresh Debian root, as a new user's machine would be, and commands run in it.
#   sh tools/debian/root.sh make SUITE DIR [ARCH]
#                                            debootstrap a minbase SUITE into DIR,
#                                            of this machine's architecture or of
#                                            ARCH (one whose programs this kernel
#                                            runs natively: i386 on amd64); an old
#                                            DIR is removed first; the first root
#                                            of a suite and architecture is kept
#                                            as a tar in build/debian-roots, or
#                                            in DEBIAN_ROOTS_CACHE when set
#   sh tools/debian/root.sh run DIR CMD...   CMD inside DIR, as root, through chroot
#   sh tools/debian/root.sh remove DIR
# The packages come from the archive that apt on this machine already uses
# (MIRROR overrides it). "run" mounts /proc, /dev and a tmpfs on /dev/shm for
# the command only, and takes them down again however it ends. Needs root and
# debootstrap.
set -eu

fail() {
  echo "root.sh: $*" >&2
  exit 1
}
cache_dir=${DEBIAN_ROOTS_CACHE:-$(cd "$(dirname "$0")/../.." && pwd)/build/debian-roots}
[ "$(id -u)" -eq 0 ] || fail "needs root"

# The first archive of the machine's own release in apt's sources, deb822 files
# first, then the one-line lists; security archives carry no full release.
mirror() {
  if [ -n "${MIRROR:-}" ]; then
    echo "$MIRROR"
    return
  fi
  found=""
  for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] || continue
    found=$(awk 'BEGIN { RS = "" }
      /(^|\n)Types:[^\n]*deb([ \t]|\n|$)/ && !/(^|\n)Suites:[^\n]*-security/ &&
        match($0, /(^|\n)URIs:[ \t]*[^ \t\n]+/) {
        uri = substr($0, RSTART, RLENGTH); sub(/^\n?URIs:[ \t]*/, "", uri); print uri; exit
      }' "$list")
    [ -z "$found" ] || break
  done
  if [ -z "$found" ]; then
    found=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | awk '
      $1 == "deb" {
        i = 2
        if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
        if ($(i + 1) !~ /-security$/) { print $i; exit }
      }')
  fi
  [ -n "$found" ] || fail "no archive found in apt's sources; set MIRROR"
  echo "$found"
}

# Refuses to delete a root while anything is still mounted in it.
remove() {
  dir=$1
  [ -e "$dir" ] || return 0
  inside=$(findmnt -rn -o TARGET | grep -F "$(realpath "$dir")/" || true)
  [ -z "$inside" ] || fail "still mounted in $dir: $inside"
  rm -rf "$dir"
}

make_root() {
  suite=$1
  dir=$2
  arch=${3:-}
  remove "$dir"
  mkdir -p "$dir"
  from=$(mirror)
  # One debootstrap per suite, architecture and archive in a checkout: later
  # roots of the same suite unpack its fresh result, which takes seconds
  # instead of minutes.
  cache="$cache_dir/$suite${arch:+-$arch}-$(printf '%s' "$from" | cksum | cut -d' ' -f1).tar"
  if [ ! -f "$cache" ]; then
    echo "root.sh: debootstrap --variant=minbase ${arch:+--arch=$arch }$suite $dir $from"
    debootstrap --variant=minbase ${arch:+--arch="$arch"} "$suite" "$dir" "$from" \
      >"$dir.debootstrap.log" 2>&1 || {
      tail -n 20 "$dir.debootstrap.log" >&2
      fail "debootstrap of $suite failed (log: $dir.debootstrap.log)"
    }
    rm -f "$dir.debootstrap.log"
    mkdir -p "$cache_dir"
    # Each maker writes a part of its own and renames it, so two roots made at
    # once never mix their tars.
    tar -C "$dir" --numeric-owner -cf "$cache.part.$$" . && mv "$cache.part.$$" "$cache"
  else
    echo "root.sh: $suite into $dir, from the debootstrap kept in $cache"
    tar -C "$dir" --numeric-owner -xpf "$cache"
  fi
  # Names resolve inside as outside; nothing in the root starts services.
  cp /etc/resolv.conf "$dir/etc/resolv.conf"
  printf '#!/bin/sh\nexit 101\n' >"$dir/usr/sbin/policy-rc.d"
  chmod 755 "$dir/usr/sbin/policy-rc.d"
}

# Processes left running inside the root (a bus started on demand, say) would
# keep its mounts busy: they end first, each by its own id.
end_processes_in() {
  for link in /proc/[0-9]*/root; do
    [ "$(readlink "$link" 2>/dev/null)" = "$1" ] || continue
    pid=${link#/proc/}
    kill "${pid%/root}" 2>/dev/null || true
  done
}

unmount_all() {
  dir=$1
  end_processes_in "$dir"
  sleep 0.2
  # The deepest first; a lazy unmount when something still holds one.
  findmnt -rn -o TARGET | grep -F "$dir/" | sort -r | while read -r target; do
    umount "$target" 2>/dev/null || umount -l "$target"
  done
}

run() {
  dir=$(realpath "$1")
  shift
  [ -x "$dir/bin/sh" ] || fail "$dir is no root; make it first"
  trap 'unmount_all "$dir"' EXIT
  trap 'exit 130' INT TERM
  mount -t proc proc "$dir/proc"
  mount --rbind /dev "$dir/dev"
  mount --make-rslave "$dir/dev"
  # The bind brings no /dev/shm tmpfs along; Wayland clients need one.
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$dir/dev/shm"
  status=0
  chroot "$dir" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    "$@" || status=$?
  return $status
}

case ${1:-} in
  make) [ $# -eq 3 ] || [ $# -eq 4 ] || fail "usage: root.sh make SUITE DIR [ARCH]"; shift; make_root "$@" ;;
  run) [ $# -ge 3 ] || fail "usage: root.sh run DIR CMD..."; shift; run "$@" ;;
  remove) [ $# -eq 2 ] || fail "usage: root.sh remove DIR"; remove "$2" ;;
  *) fail "usage: root.sh make SUITE DIR [ARCH] | run DIR CMD... | remove DIR" ;;
esac
