#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# One journey through the window natively on Wayland: a headless sway session
# (pixman renderer, no input devices), keys from one wtype call, read back through
# the sway tree and the clipboard, and a picture taken with grim.
#   sh tools/wayland/journey.sh [BUILD_DIR [PICTURE.png]]
# sway refuses to run as root: as root, the session runs as the system user
# orvantel-wayland, created when missing. Needs sway, wtype, grim, wl-clipboard,
# jq, qt6-wayland, dbus, at-spi2-core and python3-pyatspi.
set -eu

build=$(cd "${1:-build/release}" && pwd)
picture=${2:-}
wait_s=10 # the longest any one step may take
# Set once this session's sway is up; never those of a desktop around us.
unset WAYLAND_DISPLAY SWAYSOCK

for tool in sway swaymsg wtype grim wl-paste jq setpriv dbus-daemon /usr/bin/python3; do
  command -v $tool >/dev/null || { echo "journey: needs $tool" >&2; exit 1; }
done
[ -x "$build/ui/orvantel" ] || { echo "journey: $build/ui/orvantel is not built" >&2; exit 1; }

scratch=$(mktemp -d)
chmod 755 "$scratch"
run="$scratch/run"
mkdir -m 700 "$run"
# The program under its own name, which titles the error box, where the
# session's user may run it.
cp "$build/ui/orvantel" "$scratch/orvantel"
# The session's user may not read the checkout (under /root, say): it gets its
# own copies of what it runs.
cp "$(dirname "$0")/../../tests/kit/atspi.py" "$scratch/atspi.py"
chmod 755 "$scratch/orvantel" "$scratch/atspi.py"

if [ "$(id -u)" -eq 0 ]; then
  user=orvantel-wayland
  id -u $user >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin $user
  chown "$user:" "$run"
  as_user="setpriv --reuid=$user --regid=$user --clear-groups"
else
  as_user=""
fi
# A command inside the session, as its user, with nothing of this shell's
# environment but the session's own.
in_session() {
  $as_user env -i PATH=/usr/bin:/bin HOME="$scratch" XDG_RUNTIME_DIR="$run" LANG=C.UTF-8 \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$run/bus" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    ${WAYLAND_DISPLAY:+WAYLAND_DISPLAY=$WAYLAND_DISPLAY} ${SWAYSOCK:+SWAYSOCK=$SWAYSOCK} "$@"
}
# The same in the background: the job becomes the command itself, so that $!
# is the process to end.
start_in_session() {
  log=$1
  shift
  (exec $as_user env -i PATH=/usr/bin:/bin HOME="$scratch" XDG_RUNTIME_DIR="$run" LANG=C.UTF-8 \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$run/bus" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    ${WAYLAND_DISPLAY:+WAYLAND_DISPLAY=$WAYLAND_DISPLAY} ${SWAYSOCK:+SWAYSOCK=$SWAYSOCK} \
    "$@" >"$log" 2>&1) &
}

started=$(date +%s)
cleanup() {
  for pid in ${keys:-} ${program:-} ${compositor:-} ${bus:-}; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT INT TERM
fail() {
  echo "journey: FAILED: $*" >&2
  [ -n "${SWAYSOCK:-}" ] && echo "journey: focused: '$(focused_name)', clipboard: '$(clipboard)'" >&2
  [ -n "${JOURNEY_DEBUG_PICTURE:-}" ] && in_session grim - >"$JOURNEY_DEBUG_PICTURE"
  for log in sway program keys; do
    [ -s "$scratch/$log.log" ] && tail -n 20 "$scratch/$log.log" | sed "s/^/journey: $log: /" >&2
  done
  exit 1
}
ok() { echo "journey: ok: $*"; }

# Polls until the command succeeds, for at most wait_s seconds.
await() {
  what=$1
  shift
  deadline=$(($(date +%s) + wait_s))
  until "$@"; do
    [ "$(date +%s)" -lt $deadline ] || fail "$what (waited ${wait_s}s)"
    sleep 0.1
  done
}

# The session's bus, for the accessibility bus that it starts on demand.
start_in_session "$scratch/bus.log" dbus-daemon --session --nofork --address="unix:path=$run/bus"
bus=$!
bus_up() { [ -S "$run/bus" ]; }
await "the session bus starts" bus_up

printf 'xwayland disable\ndefault_border normal\nfocus_follows_mouse no\n' >"$scratch/sway.config"
start_in_session "$scratch/sway.log" WLR_BACKENDS=headless \
  WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 sway -c "$scratch/sway.config"
compositor=$!
sockets_up() {
  set -- "$run"/wayland-[0-9] "$run"/sway-ipc.*.sock
  [ -S "$1" ] && [ -S "$2" ] || return 1
  WAYLAND_DISPLAY=$(basename "$1")
  SWAYSOCK=$2
}
await "sway starts" sockets_up
ok "headless sway $(in_session swaymsg -t get_version -r | jq -r .human_readable) as $(id -un ${user:-})"

start_in_session "$scratch/program.log" QT_QPA_PLATFORM=wayland "$scratch/orvantel"
program=$!

# The window, as the sway tree has it: the main window is titled "Orvantel",
# the error box carries the program's name.
window() { in_session swaymsg -t get_tree -r | jq -c --arg name "$1" 'first(.. | objects | select(.name? == $name and .pid? != null))'; }
focused_name() { in_session swaymsg -t get_tree -r | jq -r 'first(.. | objects | select(.focused? == true)) | .name'; }
clipboard() { in_session wl-paste --no-newline 2>/dev/null; }
accessible() { in_session /usr/bin/python3 "$scratch/atspi.py" "$@" 2>/dev/null; }
has_window() { [ -n "$(window "$1")" ]; }
is_focused() { [ "$(focused_name)" = "$1" ]; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
size_of() { window "$1" | jq -r '"\(.geometry.width)x\(.geometry.height)"'; }

await "the window appears" has_window Orvantel
await "the window takes the focus" is_focused Orvantel
shell=$(window Orvantel | jq -r .shell)
[ "$shell" = xdg_shell ] || fail "the window runs through $shell, not natively"
size=$(size_of Orvantel)
[ "$size" = 352x150 ] || fail "the window is $size, not 352x150"
ok "window 'Orvantel' appears natively ($shell), focused, 352x150"
# The accessibility bus and its registry start on first use, which can take
# seconds on a slow machine: start them now, before the keys, whose pauses
# are sized for reading, not for that.
a_field_focused() { accessible focused | grep -q '^Orvantel: '; }
step_s=$wait_s
wait_s=30
await "the accessibility bus shows the window's focus" a_field_focused
wait_s=$step_s

# The whole journey in one wtype call: its virtual keyboard, and with it the
# keyboard focus, goes when wtype ends. The pauses leave time for the checks
# below, which follow the journey as it goes.
#  (2X + 3Y)^2: a "1" -> "2" (End, BackSpace, 2), Enter; xa "1"; Enter; b "1" -> "3"; Enter; xb "1";
#  Enter; p "2"; Enter onto Calcular; Enter calculates; Tab to the result,
#  which selects it; Ctrl+C.
#  Error: Shift+Tab twice back to p; BackSpace empties it; Enter, Enter: the
#  box; Enter closes it.
#  Back in the window: Shift+Tab to p, "3", Enter, Enter; Tab; Ctrl+C.
start_in_session "$scratch/keys.log" wtype -d 30 \
  -s 300 -k End -k BackSpace 2 -k Return 1 -k Return -k BackSpace 3 -k Return 1 -k Return 2 -k Return \
  -s 200 -k Return -s 300 -k Tab -M ctrl c -m ctrl -s 2500 \
  -M shift -k Tab -k Tab -m shift -k BackSpace -k Return -s 200 -k Return \
  -s 8000 -k Return -s 5000 \
  -M shift -k Tab -m shift 3 -k Return -s 200 -k Return -s 300 -k Tab -M ctrl c -m ctrl \
  -s 2500
keys=$!

square='4X² + 12X.Y + 9Y²'
await "the result of (2X + 3Y)^2 reads '$square'" clipboard_is "$square"
ok "typed 2, 1, 3, 1, 2 walking the fields with Enter; Enter on Calcular; result '$square'"
if [ -n "$picture" ]; then
  set -- $(window Orvantel | jq -r '"\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height) \(.deco_rect.height)"')
  in_session grim -g "$1,$(($2 - $5)) ${3}x$(($4 + $5))" - >"$picture" || fail "grim took no picture"
  ok "picture of the window: $picture"
fi

box="orvantel"
await "an error box '$box' opens and takes the focus" is_focused "$box"
message="'' is not a valid integer value."
box_text() { accessible texts "$box" | grep -qxF "$message"; }
await "the box says \"$message\"" box_text
ok "emptied p, Enter on Calcular: error box '$box' focused, saying \"$message\" (read through the accessibility bus)"
closed() { ! has_window "$box"; }
await "Enter closes the box" closed
await "the window gets the focus back" is_focused Orvantel
button_focused() { [ "$(accessible focused)" = "Orvantel: ROLE_PUSH_BUTTON Calcular" ]; }
await "the focus goes back to Calcular" button_focused
ok "Enter closed the box; the window has the focus again, on Calcular, where it was"
cube='8X³ + 36X².Y + 54X.Y² + 27Y³'
await "typing goes on in the window: (2X + 3Y)^3 reads '$cube'" clipboard_is "$cube"
ok "keys reach the window again: p 3, Calcular, result '$cube'"
wait "$keys" || fail "wtype failed"
keys=""

[ "$(window Orvantel | jq -r .type)" = floating_con ] ||
  fail "sway tiles the window: it does not announce a fixed size"
in_session swaymsg '[title="^Orvantel$"] resize set 600 400' >/dev/null
sleep 0.5
size=$(size_of Orvantel)
[ "$size" = 352x150 ] || fail "a resize to 600x400 made the window $size"
ok "fixed size: sway floats it, a resize to 600x400 leaves it at 352x150"
in_session swaymsg '[title="^Orvantel$"] fullscreen enable' >/dev/null
sleep 0.5
size=$(size_of Orvantel)
in_session swaymsg '[title="^Orvantel$"] fullscreen disable' >/dev/null
[ "$size" = 352x150 ] || fail "made full screen, the window became $size"
ok "not maximisable: full screen, the nearest sway has, leaves it at 352x150"
echo "journey: passed in $(($(date +%s) - started))s"
