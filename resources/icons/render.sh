#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Renders the committed bitmaps from orvantel.svg (needs librsvg2-bin and
# imagemagick); the build draws the Windows icon (resources/windows/make_ico.py). orvantel-48.rgba holds the 48 px picture's bytes as they
# are, R, G, B, A, row by row: the window icon, shown without a PNG decoder.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
rsvg-convert -w 48 -h 48 "$here/orvantel.svg" -o "$here/orvantel.png"
# The page's icons when it is installed as an app.
for size in 192 512; do
  rsvg-convert -w $size -h $size "$here/orvantel.svg" -o "$here/orvantel-$size.png"
done
stream -map rgba -storage-type char "$here/orvantel.png" "$here/orvantel-48.rgba"
