#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The installer under wine: `msiexec /i … /qn` puts the program and its
Start-menu shortcut in place with an uninstall entry of the right version, the
installed program starts from the shortcut, a later version replaces it, the
earlier one is then refused, and `msiexec /x … /qn` removes it all. Its texts
read as the .wxs writes them in a Brazilian prefix and in a Russian one, whose
ANSI code page (1251) is not theirs (1252).
  tests/wine/installer.py BUILD_DIR DIST_DIR
BUILD_DIR: the Windows build (its probe); DIST_DIR: scripts/build-windows.sh's output."""

import glob
import json
import os
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from journey import check, failures  # noqa: E402
from kit.wine import Session  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
WXS = ElementTree.parse(os.path.join(ROOT, "packaging", "windows", "orvantel.wxs"))
WIX = {"wix": "http://schemas.microsoft.com/wix/2006/wi"}
# The installer's texts as the .wxs writes them, by the probe's names for them.
TEXTS = {"shortcut": WXS.find(".//wix:Shortcut", WIX).get("Description"),
         "downgrade": WXS.find(".//wix:MajorUpgrade", WIX).get("DowngradeErrorMessage"),
         "comments": WXS.find(".//wix:Package", WIX).get("Comments")}


def entries(session):
    """The uninstall entries named Orvantel, as their versions."""
    listing = session.wine("reg", "query", UNINSTALL, "/s", check=False)
    versions = []
    for key in listing.split("\n\n"):
        if re.search(r"DisplayName\s+REG_SZ\s+Orvantel\s*$", key, re.M):
            found = re.search(r"DisplayVersion\s+REG_SZ\s+(\S+)", key)
            versions.append(found.group(1) if found else None)
    return versions


def shortcut_description(path):
    """The description a shell link (.lnk) carries, its NAME_STRING."""
    with open(path, "rb") as link:
        data = link.read()
    (flags,) = struct.unpack_from("<I", data, 20)
    at = 76  # past the header
    if flags & 0x1:  # HasLinkTargetIDList
        at += 2 + struct.unpack_from("<H", data, at)[0]
    if flags & 0x2:  # HasLinkInfo
        at += struct.unpack_from("<I", data, at)[0]
    if not flags & 0x4:  # HasName
        return None
    (count,) = struct.unpack_from("<H", data, at)
    if flags & 0x80:  # IsUnicode
        text = data[at + 2:at + 2 + 2 * count].decode("utf-16-le")
    else:
        text = data[at + 2:at + 2 + count].decode("latin-1")
    return text.rstrip("\0")  # wine's shell counts the terminating null


def texts_read(session, msi, names, where):
    """The installer's texts as Windows Installer reads them in the session's prefix."""
    read = json.loads(session.probe("installer-texts", msi))
    for name in names:
        check(read[name] == TEXTS[name], f"{name} under {where}: {read[name]!r}")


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
        session.activate(session.find_window())
        session.keys("alt+F4")

        session.wine("msiexec", "/i", later_msi(build, scratch), "/qn")
        check(entries(session) == ["1.0.1.0"], f"1.0.1.0 replaces {version} ({entries(session)})")
        check(os.path.exists(program) and os.path.exists(shortcut), "the later version in place")
        session.wine("msiexec", "/i", msi, "/qn", check=False)
        check(entries(session) == ["1.0.1.0"], f"{version} is refused over 1.0.1.0"
              f" ({entries(session)})")
        texts_read(session, msi, TEXTS, "pt-BR")

        session.wine("msiexec", "/x", os.path.join(scratch, "orvantel-1.0.1.0-x64.msi"), "/qn")
        check(not os.path.exists(program) and not os.path.exists(shortcut)
              and entries(session) == [], "msiexec /x removes the program, shortcut and entry")

    # The shortcut as installed, and the refusal's message, in a code page other than theirs.
    with Session(prefix + "-ru", probe, locale="ru_RU.UTF-8") as session:
        session.wine("msiexec", "/i", msi, "/qn")
        placed = [path.replace(prefix, prefix + "-ru") for path in shortcuts]
        placed = [path for path in placed if os.path.exists(path)]
        described = shortcut_description(placed[0]) if placed else None
        check(described == TEXTS["shortcut"], f"the installed shortcut under ru-RU: {described!r}")
        texts_read(session, msi, ("shortcut", "downgrade"), "ru-RU")
        session.wine("msiexec", "/x", msi, "/qn")
    print(f"installer: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
