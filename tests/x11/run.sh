#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# The window in a real X11 session (Xvfb with openbox): the controls' texts
# show whole, a 1280×800 screen at 150 % holds the whole framed window, and a
# middle click pastes the primary selection within the field's length limit.
#   tests/x11/run.sh BUILD_DIR   (BUILD_DIR: e.g. build/release)
# Leaves a screenshot in BUILD_DIR/x11/screen.png when ImageMagick is there.
set -eu
build=$(cd "$1" && pwd)
out="$build/x11"
mkdir -p "$out"

scratch=$(mktemp -d)
program=""
trap '[ -z "$program" ] || kill "$program" 2>/dev/null; x_session_end' EXIT
x_screen=1280x800x24
. "$(dirname "$0")/../../tools/x11/x-session.sh"

fail() {
  echo "x11: $*" >&2
  exit 1
}

echo "x11: paste paths, the primary selection's included, on the xcb platform"
"$build/tests/ui/window_tests" -platform xcb --gtest_filter='Paste.*' --gtest_brief=1 \
  >"$out/paste.log" 2>&1 || { cat "$out/paste.log"; fail "paste tests failed"; }

# The session's own font settings (hinting among them) may round glyph advances
# otherwise than the offscreen platform does.
for scale in 1 1.5; do
  echo "x11: every text of the controls whole at $scale, in the session's fonts"
  QT_SCALE_FACTOR=$scale "$build/tests/ui/window_tests" -platform xcb \
    --gtest_filter='ScaledWindow.*' --gtest_brief=1 >"$out/scaled.log" 2>&1 ||
    { cat "$out/scaled.log"; fail "texts cut off at $scale"; }
done

# Starts the program at a scale factor and reads where its window and frame
# went: sets window, X, Y, WIDTH, HEIGHT (the client area, in pixels) and left,
# top, right, bottom (the frame's edges).
start_window() {
  QT_SCALE_FACTOR=$1 QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$build/ui/orvantel" >"$out/program.log" 2>&1 &
  program=$!
  window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Orvantel$' | head -n 1)
  [ -n "$window" ] || fail "no window"
  sleep 1  # let the window settle where it was finally placed
  # xwininfo's absolute position (xdotool's counts the frame's offset twice).
  info=$(xwininfo -id "$window")
  X=$(field 'Absolute upper-left X') Y=$(field 'Absolute upper-left Y')
  WIDTH=$(field Width) HEIGHT=$(field Height)
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  set -- $extents
  left=$((X - $1)) right=$((X + WIDTH + $2)) top=$((Y - $3)) bottom=$((Y + HEIGHT + $4))
  echo "x11: client ${WIDTH}×${HEIGHT} at $X,$Y; frame $left,$top to $right,$bottom (extents $extents)"
}
field() { echo "$info" | sed -n "s/^ *$1: *//p"; }

echo "x11: the window at 100 % on 1280×800: at its designed place"
start_window 1
[ "$WIDTH" -eq 352 ] && [ "$HEIGHT" -eq 150 ] || fail "client area is not 352×150"
[ "$left" -eq 530 ] && [ "$top" -eq 367 ] || fail "the frame is not at 530,367"
kill "$program" && wait "$program" 2>/dev/null || true

echo "x11: the window at 150 % on 1280×800 (853×533): moved to fit"
start_window 1.5
[ "$WIDTH" -eq 528 ] && [ "$HEIGHT" -eq 225 ] || fail "client area is not 352×150 at 150 %"
[ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le 1280 ] && [ "$bottom" -le 800 ] ||
  fail "the window reaches off the screen"

if command -v convert >/dev/null 2>&1; then
  xwd -root -silent | convert xwd:- "$out/screen.png"
fi

echo "x11: middle click into a, holding 1, with 'a 345678' as the primary selection"
printf 'a 345678' | xclip -selection primary
# a's field: (32, 39) 41×26 at 96 dpi; its "1" sits at the right. Click just
# right of it.
xdotool mousemove --window "$window" $((72 * 3 / 2)) $((52 * 3 / 2)) click 2
sleep 0.3
# Read it back: select the field's text and copy it with Ctrl+Insert.
xdotool key --window "$window" End shift+Home ctrl+Insert
sleep 0.3
text=$(xclip -o -selection clipboard 2>/dev/null || true)
echo "x11: a holds '$text'"
[ "$text" = "1a 3" ] || fail "a holds '$text', not '1a 3'"
echo "x11: ok"
