# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""A desktop session for Windows programs: Xvfb with openbox, wine in a prefix of
its own, xdotool for the keys and the mouse, and the probe (orvantel_probe.exe,
run in the same prefix) to read the windows back."""

import json
import os
import shutil
import subprocess
import tempfile
import time

PREFIX_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                             "cross", "wine-prefix.sh")
WINESERVER = "/usr/lib/wine/wineserver"
# Portuguese (Brazil): "," is the user's decimal separator.
LOCALE = "pt_BR.UTF-8"


def prefix_env(prefix, dpi=96, locale=LOCALE):
    """Makes the wine prefix at the given dpi and user locale (about ten
    seconds the first time) and gives the environment to run wine in it: WINE
    is the loader."""
    listing = subprocess.run(["sh", PREFIX_SCRIPT, "--dpi", str(dpi), "--locale", locale, prefix,
                              "env", "-0"], check=True, capture_output=True).stdout
    return dict(entry.split("=", 1) for entry in listing.decode().split("\0") if "=" in entry)


class Session:
    def __init__(self, prefix, probe, dpi=96, screen="1280x1024x24", locale=LOCALE):
        self.prefix = os.path.abspath(prefix)
        self.env = prefix_env(prefix, dpi, locale)
        self.probe_exe = probe
        self.scratch = tempfile.mkdtemp(prefix="orvantel-wine-")
        self.processes = []
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", screen, "-nolisten", "tcp"],
            pass_fds=[write], stderr=open(os.path.join(self.scratch, "xvfb.log"), "w"))
        os.close(write)
        with os.fdopen(read) as display:
            number = display.readline().strip()
        if not number:
            raise RuntimeError("Xvfb gave no display")
        self.env["DISPLAY"] = ":" + number
        # openbox keeps its log and session in the cache folder: the session's own.
        self.wm = subprocess.Popen(["openbox"], env=dict(self.env, XDG_CACHE_HOME=self.scratch),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                   capture_output=True, text=True)
            if "window id" in check.stdout:
                break
            time.sleep(0.05)
        time.sleep(0.5)  # openbox hands out focus a moment after announcing itself
        # wine's server and services for this display, started once, away from
        # any caller's output.
        subprocess.run([self.env["WINE"], "wineboot"], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)

    def close(self):
        subprocess.run([WINESERVER, "-k"], env=self.env, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for process in self.processes + [self.wm]:
            process.kill()
            process.wait()
        # Ended, not killed, so that it removes its socket in /tmp/.X11-unix.
        self.xvfb.terminate()
        self.xvfb.wait()
        shutil.rmtree(self.scratch, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    # wine

    def start(self, program, *arguments):
        process = subprocess.Popen([self.env["WINE"], program, *arguments], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def wine(self, *arguments, stdin=None, check=True):
        # Output through files, not pipes: a wine service started on the way
        # would hold a pipe open, and the caller waiting, long after the program.
        for attempt in (1, 2):
            with tempfile.TemporaryFile(dir=self.scratch) as output, \
                    tempfile.TemporaryFile(dir=self.scratch) as errors:
                result = subprocess.run([self.env["WINE"], *arguments], env=self.env, input=stdin,
                                        stdout=output, stderr=errors, timeout=120,
                                        text=stdin is not None)
                output.seek(0)
                text = output.read().decode("utf-8").replace("\r", "")
                errors.seek(0)
                said = errors.read().decode("utf-8", "replace").strip()
            if result.returncode == 0 or not check:
                return text
            # A program that printed nothing did not get to run: on a loaded
            # machine wine's loader may fail to start it. That is retried once;
            # a program that ran and failed is not.
            if text or attempt == 2:
                break
            print(f"wine could not run {arguments[0]} ({result.returncode}): {said[-500:]}; again")
        raise RuntimeError(f"wine {' '.join(arguments)}: {result.returncode} {text} {said[-500:]}")

    def probe(self, *arguments, stdin=None, check=True):
        return self.wine(self.probe_exe, *arguments, stdin=stdin, check=check)

    def report(self, title="Orvantel"):
        return json.loads(self.probe("window", title))

    def wait_window(self, title="Orvantel", seconds=30):
        return json.loads(self.probe("wait", title, str(seconds)))

    def set_clipboard(self, text):
        self.probe("clip-set", stdin=text)

    # X11

    def x(self, *arguments):
        return subprocess.run(list(arguments), env=self.env, check=True, capture_output=True,
                              text=True, timeout=30).stdout

    def x_window(self, title="Orvantel"):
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
