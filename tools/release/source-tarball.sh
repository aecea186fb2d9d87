#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Writes the source release, orvantel-VERSION.tar.gz, with one folder
# orvantel-VERSION/: in a git checkout the files that git tracks, as they are
# in the working tree; in a tree without git (an unpacked tarball) every file
# but the build's output, so that a tarball makes itself again. It carries
# .source-date-epoch, which tools/release/version.sh reads where there is no
# git, so a build from it stamps what a build of the checkout stamps.
#   sh tools/release/source-tarball.sh OUTPUT.tar.gz
# The same bytes from every build of a commit: names sorted, owner root,
# every time SOURCE_DATE_EPOCH, modes 644 or 755 whatever the umask, gzip
# without a name or a time.
set -eu
output=$(realpath -m "$1")
cd "$(dirname "$0")/../.."
version=$(sh tools/release/version.sh version)
epoch=$(sh tools/release/version.sh epoch)
name=orvantel-$version
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

if [ -e .git ] && command -v git >/dev/null 2>&1; then
  git ls-files -z >"$stage/files"
else
  # What .gitignore keeps out of the repository is what a build makes.
  find . \( -name .git -o -name __pycache__ -o -path ./build -o -path './build-*' -o -path ./dist \
    -o -path ./tests/web/lighthouse/node_modules -o -path ./.source-date-epoch \) -prune \
    -o -type f -print0 | sed -z 's#^\./##' >"$stage/files"
fi
mkdir "$stage/$name"
tar -c --null -T "$stage/files" | tar -x -C "$stage/$name"
cat >"$stage/$name/.source-date-epoch" <<EOF
# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT
#
# The time of the commit that this source release was made from, which
# tools/release/version.sh gives as SOURCE_DATE_EPOCH where there is no git.
$epoch
EOF
# go=u,go-w: a file that its owner may execute is 755, any other 644.
tar -c -C "$stage" --format=gnu --sort=name --owner=0 --group=0 --numeric-owner \
  --mtime="@$epoch" --mode='u+rw,go=u,go-w' "$name" | gzip -9n >"$output.part"
mv "$output.part" "$output"
