# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Sourced by the shell scripts that need an X11 session of their own (the
# X11 test, the start-up benchmarks): Xvfb with openbox, its logs in the folder
# $scratch, its screen $x_screen (default 1280x1024x24). The server numbers the
# display itself (-displayfd), so two sessions on one machine never meet.
# Exports DISPLAY; sets xvfb and wm to the two processes, and x_session_end
# ends them and removes $scratch (call it from the script's own exit trap).
x_session_end() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$scratch"
}

Xvfb -displayfd 3 -screen 0 "${x_screen:-1280x1024x24}" -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$scratch/display")"
# openbox keeps its log and session in the cache folder: the session's own.
XDG_CACHE_HOME="$scratch" openbox >"$scratch/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
sleep 1  # openbox takes a moment after announcing itself before it hands out focus
