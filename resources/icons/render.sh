#!/bin/sh
# Renders the committed bitmaps from orvantel.svg (needs librsvg2-bin and icoutils).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
rsvg-convert -w 48 -h 48 "$here/orvantel.svg" -o "$here/orvantel.png"
icotool --create --output="$here/../windows/orvantel.ico" "$here/orvantel.png"
