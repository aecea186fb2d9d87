# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""An X11 session of its own: Xvfb, which numbers its display itself
(-displayfd), so that two sessions on one machine never meet, and openbox when a
window manager is wanted, its cache and configuration in the session's own
folder, never the caller's home.

    python3 -m kit.xsession [--screen WxHxD] [--no-wm] -- COMMAND...

runs COMMAND with DISPLAY set to the session's, ends the session and exits with
COMMAND's status."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

SCREEN = "1280x1024x24"


class XSession:
    """Xvfb (and openbox) until close(); `display` is ":N", `env` the caller's
    environment with DISPLAY set, `folder` the session's scratch folder."""

    def __init__(self, screen=SCREEN, window_manager=True, env=None):
        self.folder = tempfile.mkdtemp(prefix="orvantel-x-")
        self.wm = None
        read, write = os.pipe()
        with open(os.path.join(self.folder, "xvfb.log"), "w") as log:
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write), "-screen", "0", screen, "-nolisten", "tcp"],
                pass_fds=[write], stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        os.close(write)
        with os.fdopen(read) as display:
            number = display.readline().strip()
        if not number:
            self.close()
            raise RuntimeError("Xvfb gave no display")
        self.display = ":" + number
        self.env = dict(os.environ if env is None else env, DISPLAY=self.display)
        if window_manager:
            self.start_window_manager()

    def start_window_manager(self):
        # openbox keeps its log and session in the cache folder, and reads its
        # settings from the configuration folder: the session's own.
        manager_env = dict(self.env, XDG_CACHE_HOME=self.folder,
                           XDG_CONFIG_HOME=os.path.join(self.folder, "config"))
        with open(os.path.join(self.folder, "openbox.log"), "w") as log:
            self.wm = subprocess.Popen(["openbox"], env=manager_env, stdin=subprocess.DEVNULL,
                                       stdout=log, stderr=log)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                   capture_output=True, text=True)
            if "window id" in check.stdout:
                break
            time.sleep(0.05)
        else:
            raise RuntimeError("openbox did not start: " + self.log("openbox"))
        time.sleep(1)  # openbox hands out focus a moment after announcing itself

    def log(self, name):
        with open(os.path.join(self.folder, f"{name}.log"), errors="replace") as log:
            return log.read()[-2000:]

    # What a person does, and what the screen shows.

    def x(self, *arguments):
        return subprocess.run(list(arguments), env=self.env, check=True, capture_output=True,
                              text=True, timeout=30).stdout

    def find_window(self, title="Orvantel"):
        found = self.x("xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$")
        return found.split()[0]

    def activate(self, x_window):
        self.x("xdotool", "windowactivate", "--sync", x_window)
        time.sleep(0.2)

    def keys(self, *names):
        self.x("xdotool", "key", "--delay", "30", *names)
        time.sleep(0.15)

    def type(self, text):
        self.x("xdotool", "type", "--delay", "30", "--", text)
        time.sleep(0.15)

    def click(self, x, y, button=1, repeat=1):
        self.x("xdotool", "mousemove", "--sync", str(x), str(y), "click", "--repeat", str(repeat),
               str(button))
        time.sleep(0.15)

    def picture(self, path, rect=None):
        """The screen, or the rectangle [x, y, width, height] of it, as a PNG."""
        shot = subprocess.run(["xwd", "-root", "-silent"], env=self.env, check=True,
                              capture_output=True).stdout
        crop = ["-crop", "{2}x{3}+{0}+{1}".format(*rect), "+repage"] if rect else []
        subprocess.run(["convert", "xwd:-", *crop, path], input=shot, check=True)

    def frame(self, window):
        """The window's client area (x, y, width, height) on the screen, and its
        frame's edges (left, top, right, bottom), as the window manager drew it."""
        # xwininfo's absolute position (xdotool's counts the frame's offset twice).
        info = self.x("xwininfo", "-id", window)
        value = {k.strip(): v.strip() for k, v in
                 (line.split(":", 1) for line in info.splitlines() if ":" in line)}
        extents = self.x("xprop", "-id", window, "_NET_FRAME_EXTENTS")
        left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(","))
        x, y = int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"])
        width, height = int(value["Width"]), int(value["Height"])
        return (x, y, width, height), (x - left, y - top, x + width + right, y + height + bottom)

    def close(self):
        if self.wm:
            self.wm.terminate()
            self.wm.wait()
            self.wm = None
        if self.xvfb:
            # Ended, not killed, so that it removes its socket in /tmp/.X11-unix.
            self.xvfb.terminate()
            self.xvfb.wait()
            self.xvfb = None
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


def main(arguments):
    parser = argparse.ArgumentParser(prog="python3 -m kit.xsession",
                                     description="Runs COMMAND in an X11 session of its own.")
    parser.add_argument("--screen", default=SCREEN, help=f"WIDTHxHEIGHTxDEPTH ({SCREEN})")
    parser.add_argument("--no-wm", action="store_true", help="no window manager")
    parser.add_argument("command", nargs="+")
    options = parser.parse_args(arguments)
    with XSession(options.screen, not options.no_wm) as session:
        return subprocess.run(options.command, env=session.env).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
