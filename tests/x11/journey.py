#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The window in a real X11 session (Xvfb with openbox): the controls' texts
show whole, a 1280×800 screen at 150 % holds the whole framed window, a middle
click pastes the primary selection within the field's length limit, and the
journeys' cases give their results and boxes, typed with xdotool.
  tests/x11/journey.py BUILD_DIR   (BUILD_DIR: e.g. build/release)
Leaves a screenshot in BUILD_DIR/x11/screen.png."""

import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# tests/ for the cases and the kit, form/ for the form's reader.
sys.path[:0] = [os.path.join(HERE, ".."), os.path.join(HERE, "..", "..", "form")]
from cases.failure_cases import failure_cases  # noqa: E402
from cases.journey_cases import journey_cases  # noqa: E402
from form_reading import read_form  # noqa: E402
from kit.driver import CONTROL_OF, Driver, run_boxes, run_results  # noqa: E402
from kit.sessionbus import SessionBus  # noqa: E402
from kit.xsession import XSession  # noqa: E402

FORM = read_form(os.path.join(HERE, "..", "..", "form", "UMain.ui"))
failures = []


def check(condition, what):
    print(f"x11: {'ok' if condition else 'FAILED'}: {what}", flush=True)
    if not condition:
        failures.append(what)
    return condition


class QtWindow(Driver):
    """The Qt program on the xcb platform, keys and clicks from xdotool, the
    fields' texts read back through the clipboard as a person copies them, the
    error box's through the accessibility bus, when a session bus is given."""

    def __init__(self, session, program, scale, log, locale="C.UTF-8", bus=None):
        self.s = session
        self.scale = scale
        self.bus = bus
        env = dict(bus.env if bus else session.env, QT_SCALE_FACTOR=str(scale),
                   QT_QPA_PLATFORM="xcb", LC_ALL=locale)
        self.process = subprocess.Popen([program], env=env, stdout=log, stderr=log)
        self.entered = {}
        self.window = session.find_window()
        time.sleep(1)  # let the window settle where it was finally placed
        self.client, self.edges = session.frame(self.window)

    def stop(self):
        self.process.kill()
        self.process.wait()

    def point(self, control):
        """A control's middle on the screen."""
        left, top, width, height = FORM.control(control).place
        return (self.client[0] + round((left + width / 2) * self.scale),
                self.client[1] + round((top + height / 2) * self.scale))

    def clip(self, selection, text):
        """Holds text as the selection (clipboard, primary), as another program would."""
        # xclip stays to serve it until the session ends, and then says so.
        subprocess.run(["xclip", "-selection", selection, "-i"], input=text.encode(),
                       env=self.s.env, stderr=subprocess.DEVNULL, check=True)
        # Its claim can reach the server after it returns: until then a key
        # would paste what the window held before, so wait until it serves.
        deadline = time.monotonic() + 10
        while subprocess.run(["xclip", "-o", "-selection", selection], env=self.s.env,
                             capture_output=True).stdout != text.encode():
            if time.monotonic() > deadline:
                raise TimeoutError(f"xclip does not hold the {selection}")
            time.sleep(0.05)

    def copy(self, *keys):
        """What the keys put on the clipboard, "" when they put nothing there."""
        marker = "\x01nothing copied\x01"
        self.clip("clipboard", marker)
        self.s.keys(*keys)
        time.sleep(0.2)
        copied = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.s.env,
                                capture_output=True).stdout.decode()
        return "" if copied == marker else copied

    def enter(self, field, text):
        # Only the keys change the fields, and the window opens with "1" in each.
        if self.entered.get(field, "1") == text:
            return
        self.entered[field] = text
        self.click(CONTROL_OF[field])
        self.s.keys("End", "shift+Home")
        if text and text.isdigit():  # every field takes digits as keys
            self.s.type(text)
        elif text:
            self.clip("clipboard", text)
            self.s.keys("shift+Insert")
        else:
            self.s.keys("BackSpace")

    def press(self, *keys):
        self.s.keys(*keys)

    def click(self, control):
        self.s.click(*self.point(control))

    def result(self):
        self.click("edres")
        return self.copy("End", "shift+Home", "ctrl+Insert")

    def box_window(self):
        # xdotool matches names without regard to case, and the main window is
        # "Orvantel": the box is the window named exactly "orvantel".
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^orvantel$"],
                               env=self.s.env, capture_output=True, text=True).stdout.split()
        for window in found:
            if self.s.x("xdotool", "getwindowname", window).strip() == "orvantel":
                return window
        return None

    def error_box(self):
        time.sleep(0.3)  # the box maps a moment after the click
        if self.box_window() is None:
            return None
        texts = self.bus.read("texts", "orvantel")
        return texts[0] if texts else ""

    def picture(self, path):
        left, top, right, bottom = self.edges
        self.s.picture(path, (left, top, right - left, bottom - top))


def gtest(session, build, out, name, filter_, scale=1):
    """The window's suite's tests of the filter, in the session."""
    env = dict(session.env, QT_SCALE_FACTOR=str(scale))
    with open(os.path.join(out, f"{name}.log"), "w") as log:
        passed = subprocess.run([os.path.join(build, "tests", "ui", "window_tests"), "-platform",
                                 "xcb", f"--gtest_filter={filter_}", "--gtest_brief=1"],
                                env=env, stdout=log, stderr=log).returncode == 0
    if not passed:
        with open(os.path.join(out, f"{name}.log")) as log:
            print(log.read())
    return passed


def placement(window, size):
    (x, y, width, height), (left, top, right, bottom) = window.client, window.edges
    print(f"x11: client {width}×{height} at {x},{y}; frame {left},{top} to {right},{bottom}")
    return (width, height) == size


def main():
    build = os.path.abspath(sys.argv[1])
    out = os.path.join(build, "x11")
    os.makedirs(out, exist_ok=True)
    program = os.path.join(build, "ui", "orvantel")
    started = time.monotonic()
    with XSession("1280x800x24") as session, open(os.path.join(out, "program.log"), "w") as log:
        check(gtest(session, build, out, "paste", "Paste.*"),
              "paste paths, the primary selection's included, on the xcb platform")
        # The session's own font settings (hinting among them) may round glyph
        # advances otherwise than the offscreen platform does.
        for scale in (1, 1.5):
            check(gtest(session, build, out, "scaled", "ScaledWindow.*", scale),
                  f"every text of the controls whole at {scale}, in the session's fonts")

        window = QtWindow(session, program, 1, log)
        check(placement(window, (352, 150)), "at 100 % the client area is 352×150")
        check(window.edges[:2] == (530, 367), "at 100 % on 1280×800 the frame is at 530,367")
        window.stop()

        window = QtWindow(session, program, 1.5, log)
        check(placement(window, (528, 225)), "at 150 % the client area is 352×150, scaled")
        left, top, right, bottom = window.edges
        check(left >= 0 and top >= 0 and right <= 1280 and bottom <= 800,
              "at 150 % on 1280×800 (853×533) the window moved to fit the screen")
        window.s.picture(os.path.join(out, "screen.png"))

        # a's field: (32, 39) 41×26 at 96 dpi; its "1" sits at the right. A
        # middle click just right of it, with 'a 345678' as the primary selection.
        window.clip("primary", "a 345678")
        session.click(window.client[0] + 72 * 3 // 2, window.client[1] + 52 * 3 // 2, button=2)
        time.sleep(0.3)
        text = window.copy("End", "shift+Home", "ctrl+Insert")
        check(text == "1a 3", f"a middle click into a, holding 1, pastes within its limit: {text!r}")
        window.stop()

        with SessionBus(session.folder, session.env) as bus:
            window = QtWindow(session, program, 1, log, "pt_BR.UTF-8", bus)
            # The accessibility bus and its registry start on first use, which
            # can take seconds on a slow machine.
            deadline = time.monotonic() + 30
            while not any(line.startswith("Orvantel: ") for line in bus.read("focused")):
                if time.monotonic() > deadline:
                    check(False, "the accessibility bus shows the window's focus")
                    break
                time.sleep(0.2)
            run_results(window, journey_cases(), check)
            # The failures whose texts are digits or empty, which every field
            # takes as keys.
            run_boxes(window, [case for case in failure_cases()
                               if all(text.isdigit() or not text for text in case[1].values())],
                      check)
            window.stop()
    print(f"x11: {len(failures)} failures in {time.monotonic() - started:.0f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
