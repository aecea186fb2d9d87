# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""A desktop session for Windows programs: an X session (Xvfb with openbox), wine
in a prefix of its own, xdotool for the keys and the mouse, and the probe
(orvantel_probe.exe, run in the same prefix) to read the windows back."""

import json
import os
import subprocess
import tempfile

from kit.xsession import XSession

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


class Session(XSession):
    """The X session, its environment that of the wine prefix."""

    def __init__(self, prefix, probe, dpi=96, screen="1280x1024x24", locale=LOCALE):
        self.prefix = os.path.abspath(prefix)
        self.probe_exe = probe
        self.processes = []
        super().__init__(screen, env=prefix_env(prefix, dpi, locale))
        # wine's server and services for this display, started once, away from
        # any caller's output.
        subprocess.run([self.env["WINE"], "wineboot"], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)

    def close(self):
        subprocess.run([WINESERVER, "-k"], env=self.env, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for process in self.processes:
            process.kill()
            process.wait()
        super().close()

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
            with tempfile.TemporaryFile(dir=self.folder) as output, \
                    tempfile.TemporaryFile(dir=self.folder) as errors:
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
