#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The installer under wine: `msiexec /i … /qn` puts the program and its
Start-menu shortcut in place with an uninstall entry of the right version, the
installed program starts from the shortcut, a later version replaces it, and
`msiexec /x … /qn` removes it all.
  tests/wine/installer.py BUILD_DIR DIST_DIR
BUILD_DIR: the Windows build (its probe); DIST_DIR: scripts/build-windows.sh's output."""

import glob
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from journey import check, failures  # noqa: E402
from winesession import Session  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"


def entries(session):
    """The uninstall entries named Orvantel, as their versions."""
    listing = session.wine("reg", "query", UNINSTALL, "/s", check=False)
    versions = []
    for key in listing.split("\n\n"):
        if re.search(r"DisplayName\s+REG_SZ\s+Orvantel\s*$", key, re.M):
            found = re.search(r"DisplayVersion\s+REG_SZ\s+(\S+)", key)
            versions.append(found.group(1) if found else None)
    return versions


def later_msi(build, folder):
    """The same installer as a later version, 1.0.1.0."""
    built = os.path.join(folder, "orvantel-1.0.1.0-x64.msi")
    subprocess.run(["sh", os.path.join(ROOT, "packaging", "windows", "build-msi.sh"), "1.0.1.0",
                    os.path.join(build, "win32", "orvantel.exe"), built], check=True)
    return built


def main():
    build, dist = (os.path.abspath(arg) for arg in sys.argv[1:3])
    msi = glob.glob(os.path.join(dist, "orvantel-*-x64.msi"))[0]
    version = re.search(r"orvantel-([0-9.]+)-x64", msi).group(1)
    prefix = os.path.join(build, "journey", "wine-installer")
    probe = os.path.join(build, "tests", "wine", "orvantel_probe.exe")
    drive = os.path.join(prefix, "drive_c")
    program = os.path.join(drive, "Program Files", "Orvantel", "orvantel.exe")
    # wine 8 puts a per-machine product's Start-menu entries into the
    # installing user's menu (Windows into the common one): either will do.
    menus = [os.path.join(drive, "ProgramData"), os.path.join(drive, "users", os.environ.get("USER", "root"), "AppData", "Roaming")]
    shortcuts = [os.path.join(menu, "Microsoft", "Windows", "Start Menu", "Programs", "Orvantel.lnk")
                 for menu in menus]
    with Session(prefix, probe) as session, tempfile.TemporaryDirectory() as scratch:
        session.wine("msiexec", "/i", msi, "/qn")
        with open(program, "rb") as installed, \
                open(os.path.join(build, "win32", "orvantel.exe"), "rb") as built:
            check(installed.read() == built.read(), r"the program in Program Files\Orvantel")
        for name, source in (("LICENSE.txt", "LICENSE"),
                             ("THIRD-PARTY-NOTICES.txt", os.path.join("packaging", "THIRD-PARTY-NOTICES"))):
            with open(os.path.join(os.path.dirname(program), name), "rb") as installed, \
                    open(os.path.join(ROOT, source), "rb") as tree:
                check(installed.read() == tree.read(), f"{name} beside the program")
        placed = [path for path in shortcuts if os.path.exists(path)]
        check(len(placed) == 1, f"the Start-menu shortcut ({placed})")
        shortcut = placed[0]
        check(entries(session) == [version], f"one uninstall entry, version {version}"
              f" ({entries(session)})")

        session.start("start", "/unix", shortcut)
        shown = session.wait_window()["window"]
        check(shown is not None and shown["title"] == "Orvantel",
              "the installed program starts from its shortcut")
        session.activate(session.x_window())
        session.keys("alt+F4")

        session.wine("msiexec", "/i", later_msi(build, scratch), "/qn")
        check(entries(session) == ["1.0.1.0"], f"1.0.1.0 replaces {version} ({entries(session)})")
        check(os.path.exists(program) and os.path.exists(shortcut), "the later version in place")

        session.wine("msiexec", "/x", os.path.join(scratch, "orvantel-1.0.1.0-x64.msi"), "/qn")
        check(not os.path.exists(program) and not os.path.exists(shortcut)
              and entries(session) == [], "msiexec /x removes the program, shortcut and entry")
    print(f"installer: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
