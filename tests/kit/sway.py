# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""A headless sway session of its own (pixman renderer, no input devices, no
Xwayland) with a session bus of its own for the accessibility bus, in a scratch
folder removed at the end. sway refuses to run as root: as root, the session
runs as the system user orvantel-wayland, created when missing, and the
session gets its own copies of the files it runs (the user may not read the
checkout, under /root say)."""

import json
import os
import pwd
import shutil
import subprocess
import tempfile
import time

from kit.sessionbus import SessionBus

USER = "orvantel-wayland"
CONFIG = "xwayland disable\ndefault_border normal\nfocus_follows_mouse no\n"


def wait_until(what, test, seconds=10):
    """Polls test() until it gives something true, for at most seconds."""
    deadline = time.monotonic() + seconds
    while True:
        found = test()
        if found:
            return found
        if time.monotonic() > deadline:
            raise TimeoutError(f"{what} (waited {seconds} s)")
        time.sleep(0.1)


class SwaySession:
    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="orvantel-sway-")
        os.chmod(self.folder, 0o755)
        self.run_dir = os.path.join(self.folder, "run")
        os.mkdir(self.run_dir, 0o700)
        self.processes = []
        self.prefix = []
        if os.geteuid() == 0:
            try:
                pwd.getpwnam(USER)
            except KeyError:
                subprocess.run(["useradd", "--system", "--no-create-home", "--shell",
                                "/usr/sbin/nologin", USER], check=True)
            shutil.chown(self.run_dir, USER, USER)
            self.prefix = ["setpriv", f"--reuid={USER}", f"--regid={USER}", "--clear-groups"]
        self.user = USER if self.prefix else pwd.getpwuid(os.geteuid()).pw_name
        self.bus = None
        try:
            # Nothing of the caller's environment but the session's own.
            self.bus = SessionBus(self.run_dir, {"PATH": "/usr/bin:/bin", "HOME": self.folder,
                                                 "XDG_RUNTIME_DIR": self.run_dir,
                                                 "LANG": "C.UTF-8"}, self.prefix)
            self.env = dict(self.bus.env)
            config = os.path.join(self.folder, "sway.config")
            with open(config, "w") as out:
                out.write(CONFIG)
            self.start("sway", "sway", "-c", config, WLR_BACKENDS="headless", WLR_RENDERER="pixman",
                       WLR_LIBINPUT_NO_DEVICES="1")
            wait_until("sway starts", self.sockets)
        except BaseException:
            self.close()
            raise

    def sockets(self):
        names = os.listdir(self.run_dir)
        display = [n for n in names if n.startswith("wayland-") and not n.endswith(".lock")]
        ipc = [n for n in names if n.startswith("sway-ipc.") and n.endswith(".sock")]
        if not display or not ipc:
            return False
        self.env["WAYLAND_DISPLAY"] = display[0]
        self.env["SWAYSOCK"] = os.path.join(self.run_dir, ipc[0])
        return True

    def own_copy(self, path):
        """A copy of the file that the session's user may run."""
        copy = os.path.join(self.folder, os.path.basename(path))
        shutil.copy(path, copy)
        os.chmod(copy, 0o755)
        return copy

    def log(self, name):
        return os.path.join(self.folder, f"{name}.log")

    def start(self, name, *command, **env):
        """Starts the command in the session, as its user, its output in the
        log NAME.log."""
        with open(self.log(name), "w") as log:
            process = subprocess.Popen([*self.prefix, *command], env=dict(self.env, **env),
                                       stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        self.processes.append(process)
        return process

    def run(self, *command, **env):
        """The command's output, run in the session as its user; "" when it fails."""
        done = subprocess.run([*self.prefix, *command], env=dict(self.env, **env),
                              capture_output=True, text=True, timeout=60)
        return done.stdout if done.returncode == 0 else ""

    def tree(self):
        return json.loads(self.run("swaymsg", "-t", "get_tree", "-r") or "{}")

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if self.bus:
            self.bus.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()
