#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# dist/ from nothing, signed with a throwaway key made for this run alone in a
# GNUPGHOME removed after; then built again under faketime, unshare and another
# umask, time zone and locale, and compared (reproduce.sh), beside the Debian
# source package built from the tarball in fresh Debian 12 roots, of this
# machine's architecture and natively of i386 (dpkg-buildpackage, lintian,
# autopkgtest, blhc and hardening-check, the first one's files held to the
# release's package). The two side builds log to build/release-suite/.
#   sh tools/ci/suites/release.sh
set -eu
cd "$(dirname "$0")/../../.."
. tools/ci/needs.sh
needs_root "for the Debian roots"
needs git gpg faketime debootstrap blhc hardening-check:devscripts

GNUPGHOME=$(mktemp -d)
export GNUPGHOME
trap 'gpgconf --kill gpg-agent; rm -rf "$GNUPGHOME"' EXIT
gpg --batch --passphrase '' --quick-gen-key 'Orvantel CI <ci@orvantel.invalid>' default default 1d
ORVANTEL_SIGNING_KEY=ci@orvantel.invalid sh scripts/release.sh
gpg --batch --verify dist/SHA256SUMS.asc dist/SHA256SUMS
(cd dist && sha256sum -c SHA256SUMS)
arch=$(dpkg --print-architecture)
version=$(sh tools/release/version.sh version)
tarball=dist/orvantel-$version.tar.gz
logs=build/release-suite
rm -rf "$logs"
mkdir -p "$logs"
sh tools/release/reproduce.sh >"$logs/reproduce.log" 2>&1 &
reproduce=$!
sh tools/debian/source-package.sh --arch=i386 "$tarball" >"$logs/i386.log" 2>&1 &
i386=$!
sh tools/debian/source-package.sh "$tarball" "dist/orvantel_${version}_$arch.deb"
status=0
for beside in reproduce:$reproduce i386:$i386; do
  if wait "${beside#*:}"; then
    cat "$logs/${beside%:*}.log"
  else
    tail -n 60 "$logs/${beside%:*}.log"
    echo "release: ${beside%:*} failed (log: $logs/${beside%:*}.log)"
    status=1
  fi
done
exit $status
