#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""One journey through the window natively on Wayland: a headless sway session
(pixman renderer, no input devices), keys from one wtype call, read back through
the sway tree, the clipboard and the accessibility bus, and a picture taken
with grim.
  tests/wayland/journey.py [BUILD_DIR [PICTURE.png]]
Needs sway, wtype, grim, wl-clipboard, qt6-wayland, dbus, at-spi2-core and
python3-pyatspi; as root, setpriv (util-linux) and useradd."""

import json
import os
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))  # tests/, for the cases and the kit
from cases.failure_cases import failure_cases  # noqa: E402
from cases.journey_cases import journey_case  # noqa: E402
from kit.driver import Driver  # noqa: E402
from kit.sway import SwaySession, wait_until  # noqa: E402

WAIT_S = 10  # the longest any one step may take
# wtype's modifiers by xdotool's names.
MODIFIERS = {"shift": "shift", "ctrl": "ctrl"}


def wtype_arguments(keys):
    """wtype's arguments for keys by xdotool's names ("Return", "shift+Tab"), a
    single character typed as itself, a number alone a pause in ms."""
    arguments = []
    for key in keys:
        if isinstance(key, int):
            arguments += ["-s", str(key)]
            continue
        *modifiers, name = key.split("+")
        for modifier in modifiers:
            arguments += ["-M", MODIFIERS[modifier]]
        arguments += [name] if len(name) == 1 else ["-k", name]
        for modifier in reversed(modifiers):
            arguments += ["-m", MODIFIERS[modifier]]
    return arguments


class SwayWindow(Driver):
    """The Qt program natively on sway: keys from wtype, texts read back through
    the clipboard and the accessibility bus, the windows from sway's tree."""

    def __init__(self, session, program):
        self.s = session
        session.bus.reader = session.own_copy(session.bus.reader)
        self.process = session.start("program", session.own_copy(program),
                                     QT_QPA_PLATFORM="wayland")
        self.keys = None

    # What sway and the accessibility bus say.

    def window(self, name):
        """The window, as the sway tree has it: the main window is titled
        "Orvantel", the error box carries the program's name."""
        def find(node):
            if node.get("name") == name and node.get("pid") is not None:
                return node
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                found = find(child)
                if found:
                    return found
            return None
        return find(self.s.tree())

    def focused_name(self):
        def find(node):
            if node.get("focused"):
                return node.get("name")
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                found = find(child)
                if found is not None:
                    return found
            return None
        return find(self.s.tree())

    def size(self, name):
        geometry = self.window(name)["geometry"]
        return f"{geometry['width']}x{geometry['height']}"

    def clipboard(self):
        return self.s.run("wl-paste", "--no-newline")

    def accessible(self, *arguments):
        return self.s.bus.read(*arguments)

    # The driver's steps.

    def press(self, *keys):
        """The keys in one wtype call: its virtual keyboard, and with it the
        keyboard focus, goes when wtype ends."""
        self.type_in_background(*keys)
        self.keys.wait()

    def type_in_background(self, *keys):
        self.keys = self.s.start("keys", "wtype", "-d", "30", *wtype_arguments(keys))
        return self.keys

    def result(self):
        self.press("Tab", "ctrl+c")
        return self.clipboard()

    def error_box(self):
        if self.window("orvantel") is None:
            return None
        texts = self.accessible("texts", "orvantel")
        return texts[0] if texts else ""

    def picture(self, path):
        window = self.window("Orvantel")
        x, y = window["rect"]["x"], window["rect"]["y"]
        width, height, title = window["rect"]["width"], window["rect"]["height"], \
            window["deco_rect"]["height"]
        shot = subprocess.run([*self.s.prefix, "grim", "-g",
                               f"{x},{y - title} {width}x{height + title}", "-"],
                              env=self.s.env, capture_output=True, check=True).stdout
        with open(path, "wb") as out:
            out.write(shot)


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/release")
    picture = sys.argv[2] if len(sys.argv) > 2 else None
    for tool in ("sway", "swaymsg", "wtype", "grim", "wl-paste", "setpriv", "dbus-daemon"):
        if not shutil.which(tool):
            sys.exit(f"journey: needs {tool}")
    program = os.path.join(build, "ui", "orvantel")
    if not os.access(program, os.X_OK):
        sys.exit(f"journey: {program} is not built")
    started = time.monotonic()
    with SwaySession() as session:
        window = SwayWindow(session, program)

        def ok(what):
            print(f"journey: ok: {what}", flush=True)

        def await_(what, test, seconds=WAIT_S):
            try:
                return wait_until(what, test, seconds)
            except TimeoutError as timeout:
                print(f"journey: FAILED: {timeout}", file=sys.stderr)
                print(f"journey: focused: {window.focused_name()!r}, clipboard:"
                      f" {window.clipboard()!r}", file=sys.stderr)
                for log in ("sway", "program", "keys"):
                    with open(session.log(log), errors="replace") as text:
                        for line in text.read().splitlines()[-20:]:
                            print(f"journey: {log}: {line}", file=sys.stderr)
                sys.exit(1)

        def fail(what):
            await_(what, lambda: False, 0)

        version = json.loads(session.run("swaymsg", "-t", "get_version", "-r"))
        ok(f"headless sway {version['human_readable']} as {session.user}")
        await_("the window appears", lambda: window.window("Orvantel"))
        await_("the window takes the focus", lambda: window.focused_name() == "Orvantel")
        shell = window.window("Orvantel")["shell"]
        if shell != "xdg_shell":
            fail(f"the window runs through {shell}, not natively")
        if window.size("Orvantel") != "352x150":
            fail(f"the window is {window.size('Orvantel')}, not 352x150")
        ok(f"window 'Orvantel' appears natively ({shell}), focused, 352x150")
        # The accessibility bus and its registry start on first use, which can
        # take seconds on a slow machine: start them now, before the keys, whose
        # pauses are sized for reading, not for that.
        await_("the accessibility bus shows the window's focus",
               lambda: any(line.startswith("Orvantel: ") for line in window.accessible("focused")),
               30)

        # The whole journey in one wtype call, its pauses leaving time for the
        # checks below, which follow the journey as it goes. It types Square's
        # fields walking them with Enter (a "1" -> "2" with End, BackSpace, 2;
        # xa "1"; b "1" -> "3"; xb "1"; p "2"), Enter onto Calcular, Enter
        # calculates; Tab to the result, which selects it; Ctrl+C. Then Shift+Tab
        # twice back to p, BackSpace empties it (EmptyP's box); Enter, Enter: the
        # box; Enter closes it. Back in the window: Shift+Tab to p, "3" (Cube's
        # fields), Enter, Enter; Tab; Ctrl+C.
        square_fields, square = journey_case("Square")
        cube_fields, cube = journey_case("Cube")
        message = next(box for name, _, _, box in failure_cases() if name == "EmptyP")
        typed = {"a": "2", "xa": "1", "b": "3", "xb": "1", "p": "2"}
        if typed != square_fields or dict(typed, p="3") != cube_fields:
            fail("the keys type other fields than Square's and Cube's")
        keys = window.type_in_background(
            300, "End", "BackSpace", "2", "Return", "1", "Return", "BackSpace", "3", "Return", "1",
            "Return", "2", "Return", 200, "Return", 300, "Tab", "ctrl+c", 2500,
            "shift+Tab", "shift+Tab", "BackSpace", "Return", 200, "Return", 8000, "Return", 5000,
            "shift+Tab", "3", "Return", 200, "Return", 300, "Tab", "ctrl+c", 2500)

        await_(f"the result of (2X + 3Y)^2 reads '{square}'", lambda: window.clipboard() == square)
        ok(f"typed 2, 1, 3, 1, 2 walking the fields with Enter; Enter on Calcular; result '{square}'")
        if picture:
            window.picture(picture)
            ok(f"picture of the window: {picture}")

        box = "orvantel"
        await_(f"an error box '{box}' opens and takes the focus",
               lambda: window.focused_name() == box)
        await_(f'the box says "{message}"', lambda: message in window.accessible("texts", box))
        ok(f"emptied p, Enter on Calcular: error box '{box}' focused, saying \"{message}\""
           " (read through the accessibility bus)")
        await_("Enter closes the box", lambda: window.window(box) is None)
        await_("the window gets the focus back", lambda: window.focused_name() == "Orvantel")
        await_("the focus goes back to Calcular",
               lambda: window.accessible("focused") == ["Orvantel: ROLE_PUSH_BUTTON Calcular"])
        ok("Enter closed the box; the window has the focus again, on Calcular, where it was")
        await_(f"typing goes on in the window: (2X + 3Y)^3 reads '{cube}'",
               lambda: window.clipboard() == cube)
        ok(f"keys reach the window again: p 3, Calcular, result '{cube}'")
        if keys.wait() != 0:
            fail("wtype failed")

        if window.window("Orvantel")["type"] != "floating_con":
            fail("sway tiles the window: it does not announce a fixed size")
        session.run("swaymsg", '[title="^Orvantel$"] resize set 600 400')
        time.sleep(0.5)
        if window.size("Orvantel") != "352x150":
            fail(f"a resize to 600x400 made the window {window.size('Orvantel')}")
        ok("fixed size: sway floats it, a resize to 600x400 leaves it at 352x150")
        session.run("swaymsg", '[title="^Orvantel$"] fullscreen enable')
        time.sleep(0.5)
        size = window.size("Orvantel")
        session.run("swaymsg", '[title="^Orvantel$"] fullscreen disable')
        if size != "352x150":
            fail(f"made full screen, the window became {size}")
        ok("not maximisable: full screen, the nearest sway has, leaves it at 352x150")
    print(f"journey: passed in {time.monotonic() - started:.0f}s")


if __name__ == "__main__":
    main()
