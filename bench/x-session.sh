# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Sourced by the start-up benchmarks: an X11 session of their own, Xvfb (the
# server numbers the display) with openbox, in the folder $scratch. Exports
# DISPLAY; sets xvfb and wm to the two processes, and x_session_end ends them
# and removes $scratch (call it from the script's own exit trap).
x_session_end() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$scratch"
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$scratch/display")"
# openbox keeps its log and session in the cache folder: the session's own.
XDG_CACHE_HOME="$scratch" openbox >"$scratch/openbox.log" 2>&1 &
wm=$!
sleep 1
