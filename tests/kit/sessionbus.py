# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""A D-Bus session bus of its own, for the accessibility bus that it starts on
demand: a program started with `env` shows its windows to atspi.py run with
the same `env`, and to nothing else on the machine."""

import os
import subprocess
import time

READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi.py")


class SessionBus:
    """dbus-daemon on the socket FOLDER/bus, run with prefix (setpriv's
    arguments, say) before its command; `env` is the given environment with
    the bus's address and Qt's accessibility on."""

    def __init__(self, folder, env, prefix=()):
        self.socket = os.path.join(folder, "bus")
        self.prefix = list(prefix)
        self.reader = READER
        self.process = subprocess.Popen(
            [*self.prefix, "dbus-daemon", "--session", "--nofork",
             f"--address=unix:path={self.socket}"], env=env,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while not os.path.exists(self.socket):
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise RuntimeError("the session bus did not start")
            time.sleep(0.05)
        self.env = dict(env, DBUS_SESSION_BUS_ADDRESS=f"unix:path={self.socket}",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    def read(self, *arguments):
        """atspi.py's lines for the arguments (texts WINDOW, focused), run as
        the bus is."""
        found = subprocess.run([*self.prefix, "/usr/bin/python3", self.reader, *arguments],
                               env=self.env, capture_output=True, text=True, timeout=60)
        return found.stdout.splitlines()

    def close(self):
        self.process.terminate()
        self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()
