#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The Windows program under wine as a person uses it: Xvfb with openbox, keys
and clicks from xdotool, the window read back by the probe in the same prefix.
  tests/wine/journey.py BUILD_DIR [--program EXE] [--picture PNG] [--no-dpi]
BUILD_DIR is a Windows build, build/windows or the 32-bit build/windows-i686
(under wine32): its win32/orvantel.exe and tests/wine/orvantel_probe.exe. The whole journey runs at 96 dpi; the first
checks run again at 192 dpi, where the window and every control must double."""

import argparse
import csv
import json
import os
import shutil
import sys
import time
import xml.etree.ElementTree as ElementTree

# tests/, for the cases and the kit that the harnesses share.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from cases.failure_cases import failure_cases  # noqa: E402
from cases.journey_cases import journey_case, journey_cases  # noqa: E402
from kit.driver import Driver, run_results  # noqa: E402
from kit.pixels import grab  # noqa: E402
from kit.wine import Session  # noqa: E402

GOLDEN = os.path.join(os.path.dirname(__file__), "..", "command", "golden", "expansions.tsv")
# The form's description, which the program's window is built from: each
# control's place, length limit and name for screen readers.
FORM = ElementTree.parse(os.path.join(os.path.dirname(__file__), "..", "..", "form", "UMain.ui"))
ENTRIES = ("eda", "edxa", "edb", "edxb", "edxp")  # left to right in the formula
FIELD_OF = dict(zip(("a", "xa", "b", "xb", "p"), ENTRIES))
TYPABLE = {"eda": "0123456789-", "edb": "0123456789-"}  # the others take digits only


def form_property(widget, name, kind):
    return widget.find(f"property[@name='{name}']/{kind}")


def form_rect(widget):
    rect = form_property(widget, "geometry", "rect")
    return tuple(int(rect.find(k).text) for k in ("x", "y", "width", "height"))


WIDGETS = {widget.get("name"): widget for widget in FORM.getroot().iter("widget")}
CLIENT = form_rect(FORM.getroot().find("widget"))[2:]
LIMIT = {name: int(form_property(WIDGETS[name], "maxLength", "number").text) for name in ENTRIES}
# The designed places at 96 dpi: left, top, width, height in the client area.
DESIGN = {name: form_rect(WIDGETS[name]) for name in ENTRIES + ("edres", "btncalc")}
FRAME_PLACE = (530, 367)
# MSAA's roles for an edit control and a push button (ROLE_SYSTEM_TEXT,
# ROLE_SYSTEM_PUSHBUTTON), as Windows' oleacc gives them; wine 8's gives its
# generic client role (ROLE_SYSTEM_CLIENT) for a button.
ROLE_OF_CLASS = {"edit": 42, "button": 43}
WINE_ROLE_OF_CLASS = {"button": 10}

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


class Window:
    """One reading of the program's window, its controls named as in the form."""

    def __init__(self, report):
        self.report = report
        self.frame = report["window"]
        self.boxes = report["boxes"]
        controls = self.frame["controls"] if self.frame else []
        edits = [c for c in controls if c["class"].lower() == "edit"]
        entries = sorted((c for c in edits if not c["readonly"]), key=lambda c: c["rect"][0])
        self.named = dict(zip(ENTRIES, entries))
        self.named.update({"edres": c for c in edits if c["readonly"]})
        self.named.update({"btncalc": c for c in controls if c["class"].lower() == "button"})
        self.labels = [c for c in controls if c["class"].lower() == "static"]

    def __getitem__(self, name):
        return self.named[name]

    def text(self, name):
        return self.named[name]["text"]

    def texts(self):
        return {name: self.text(name) for name in ENTRIES + ("edres",)}

    def focus(self):
        for name, control in self.named.items():
            if control["hwnd"] == self.frame["focus"]:
                return name
        return self.frame["focus"]


class Journey(Driver):
    """The program under wine, driven with xdotool and read back by the probe."""

    def __init__(self, session, program):
        self.s = session
        self.program = program

    def start(self):
        self.process = self.s.start(self.program)
        check(self.s.wait_window()["window"] is not None, "the window is shown")
        self.x_window = self.s.find_window()
        self.s.activate(self.x_window)
        return self.read()

    def read(self):
        return Window(self.s.report())

    def point(self, window, name):
        """The middle of a control, in screen pixels."""
        cx, cy = window.frame["client"][:2]
        x, y, w, h = window[name]["rect"]
        return cx + x + w // 2, cy + y + h // 2

    def put(self, window, name, text):
        """Replaces a field's text as a person would: typed when the filter lets
        every character through, otherwise pasted with Shift+Insert."""
        self.s.click(*self.point(window, name))
        self.s.keys("ctrl+End", "ctrl+shift+Home")
        if text == "":
            self.s.keys("BackSpace")
        elif all(c in TYPABLE.get(name, "0123456789") for c in text):
            self.s.type(text)
        else:
            self.s.set_clipboard(text)
            self.s.keys("shift+Insert")

    def fill(self, fields):
        """Sets the five fields, given by a, b, xa, xb, p; untouched when equal."""
        window = self.read()
        for field, text in fields.items():
            if window.text(FIELD_OF[field]) != text:
                self.put(window, FIELD_OF[field], text)
        return self.read()

    def press_button(self, window):
        self.s.click(*self.point(window, "btncalc"))
        time.sleep(0.2)
        return self.read()

    # The driver's steps.

    def enter(self, field, text):
        self.fill({field: text})

    def press(self, *keys):
        self.s.keys(*keys)

    def click(self, control):
        self.s.click(*self.point(self.read(), control))
        time.sleep(0.2)  # what the click does reaches the screen

    def result(self):
        return self.read().text("edres")

    def error_box(self):
        boxes = self.read().boxes
        return boxes[0]["text"] if boxes else None

    def picture(self, path):
        _, (left, top, right, bottom) = self.s.frame(self.x_window)
        self.s.picture(path, (left, top, right - left, bottom - top))

    def calculate(self, fields):
        window = self.press_button(self.fill(fields))
        return ("box", window.boxes[0]["text"]) if window.boxes else ("result", window.text("edres"))

    def on_screen(self, window, name, inset=0):
        """A control's rectangle on the screen, less inset pixels on each side."""
        cx, cy = window.frame["client"][:2]
        control = window[name] if name in window.named else next(
            label for label in window.labels if label["text"] == name)
        x, y, w, h = control["rect"]
        return [cx + x + inset, cy + y + inset, w - 2 * inset, h - 2 * inset]

    def grey(self, window):
        """The window's client area as it is drawn, for the pixel reader."""
        cx, cy, width, height = window.frame["client"]
        time.sleep(0.3)  # the last paint reaches the screen
        return grab(self.s.env, [cx, cy, width, height])


def scaled(rect, dpi):
    return tuple(v * dpi // 96 for v in rect)


def first_checks(journey, dpi):
    """The window as it opens: frame, controls, styles, defaults and focus."""
    window = journey.start()
    frame = window.frame
    check(frame["title"] == "Orvantel", f"caption 'Orvantel' ({frame['title']!r})")
    check(frame["client"][2:] == [v * dpi // 96 for v in CLIENT],
          f"client area {frame['client'][2:]} at {dpi} dpi")
    check(frame["sysmenu"] and frame["minimizebox"] and not frame["maximizebox"]
          and not frame["thickframe"], "fixed border, system menu and minimise only")
    if dpi == 96:
        check(tuple(frame["frame"][:2]) == FRAME_PLACE,
              f"the frame at its designed place {FRAME_PLACE} ({frame['frame'][:2]})")
    for name, rect in DESIGN.items():
        check(tuple(window[name]["rect"]) == scaled(rect, dpi),
              f"{name} at {window[name]['rect']}, designed {rect} at 96 dpi")
    check(all(window.text(name) == "1" for name in ENTRIES) and window.text("edres") == "",
          f"'1' in the five fields, an empty result ({window.texts()})")
    check(window.text("btncalc") == "Calcular", "the button reads 'Calcular'")
    check(window.focus() == "eda", f"the focus in eda ({window.focus()})")
    for name in ("eda", "edb"):
        check(window[name]["right"] and window[name]["multiline"], f"{name}: ES_RIGHT | ES_MULTILINE")
    for name, limit in LIMIT.items():
        check(window[name]["limit"] == limit, f"{name} limited to {limit} ({window[name]['limit']})")
    # wine's edit control takes WS_BORDER off and draws the border itself: the
    # picture shows it.
    check(window["edres"]["readonly"], "edres read-only")
    shown = [label["text"] for label in window.labels if label["rect"][2] > 0]
    check(shown == ["(", "X", "Y", "+", ")", "Resultado"], f"the labels {shown}")
    return window


def accessible_names():
    """Each named control's accessible name in the form."""
    return {name: node.text for name, widget in WIDGETS.items()
            if (node := form_property(widget, "accessibleName", "string")) is not None}


def screen_reader(journey):
    """Each field, the button and the result line as a screen reader reads them
    through MSAA: the form's accessible name and the control's role."""
    window = journey.read()
    report = json.loads(journey.s.probe("accessible", "Orvantel"))
    read = {control["hwnd"]: control for control in report["controls"]}
    for name, expected in accessible_names().items():
        control = window[name]
        kind = control["class"].lower()
        roles = {ROLE_OF_CLASS[kind]}
        if report["wine"] and kind in WINE_ROLE_OF_CLASS:
            roles.add(WINE_ROLE_OF_CLASS[kind])
        got = read.get(control["hwnd"], {})
        check(got.get("name") == expected and got.get("role") in roles,
              f"{name} reads as {got.get('name')!r}, role {got.get('role')}"
              f" (the form's {expected!r}, role {' or '.join(map(str, sorted(roles)))})")


def characters(journey):
    """Each field's characters; the length limits; Ctrl+V and Shift+Insert."""
    for name in ENTRIES:
        window = journey.read()
        journey.put(window, name, "")
        journey.s.type("a,. +x-7")
        expected = "-7" if name in TYPABLE else "7"
        check(journey.read().text(name) == expected,
              f"{name} takes only its characters: 'a,. +x-7' gives {journey.read().text(name)!r}")
    window = journey.fill({"a": "1234", "p": "12"})
    journey.s.click(*journey.point(window, "eda"))
    journey.s.keys("End")
    journey.s.type("5")
    journey.s.click(*journey.point(window, "edxp"))
    journey.s.keys("End")
    journey.s.type("3")
    window = journey.read()
    check(window.text("eda") == "1234", f"a fifth character in a is refused ({window.text('eda')!r})")
    check(window.text("edxp") == "12", f"a third character in p is refused ({window.text('edxp')!r})")

    journey.s.set_clipboard("98765")
    journey.s.click(*journey.point(window, "eda"))
    journey.s.keys("ctrl+End", "ctrl+shift+Home", "ctrl+v")
    check(journey.read().text("eda") == "1234", "Ctrl+V does nothing")
    journey.s.keys("shift+Insert")
    check(journey.read().text("eda") == "9876",
          f"Shift+Insert pastes within the limit ({journey.read().text('eda')!r})")
    journey.s.click(*journey.point(window, "edxp"))
    journey.s.keys("ctrl+End", "ctrl+shift+Home", "shift+Insert")
    check(journey.read().text("edxp") == "98",
          f"Shift+Insert into p keeps two characters ({journey.read().text('edxp')!r})")


def shows_whole(control):
    """One line, its first and last characters inside the drawn rectangle."""
    left, top, width, height = control["format_rect"]
    client = control["rect"]
    right, bottom = min(left + width, client[2]), min(top + height, client[3])
    left, top = max(left, 0), max(top, 0)
    first, last = control["first_char"], control["last_char"]
    return (control["line_count"] == 1 and first[1] == last[1]
            and all(left <= x < right and top <= y < bottom for x, y in (first, last)))


def whole_coefficients(journey):
    """The widest texts the coefficients take show whole, on one line."""
    for name in ("eda", "edb"):
        for text in ("9999", "-999"):
            window = journey.read()
            journey.put(window, name, "")
            journey.s.type(text)
            control = journey.read()[name]
            check(control["text"] == text and shows_whole(control),
                  f"{text!r} whole in {name}: {control['line_count']} line(s), characters at"
                  f" {control['first_char']} to {control['last_char']} in {control['format_rect']}")


def enter_walk(journey):
    """Enter walks the fields to the button; Enter on it, or Space, calculates."""
    fields, square = journey_case("Square")
    window = journey.fill(fields)
    journey.s.click(*journey.point(window, "eda"))
    walk = []
    for _ in range(5):
        journey.s.keys("Return")
        walk.append(journey.read().focus())
    check(walk == ["edxa", "edb", "edxb", "edxp", "btncalc"], f"Enter walks {walk}")
    journey.s.keys("Return")
    time.sleep(0.2)
    check(journey.read().text("edres") == square,
          f"Enter on the button calculates ({journey.read().text('edres')!r})")
    fields, cube = journey_case("CubeOfADifference")
    journey.fill(fields)
    journey.s.click(*journey.point(window, "edxp"))
    journey.s.keys("Return", "space")
    time.sleep(0.2)
    check(journey.read().text("edres") == cube,
          f"Space on the button calculates ({journey.read().text('edres')!r})")


# Two calculations whose results differ, taken in turn, so that each Enter
# shows whether it calculated.
SQUARE = journey_case("Square")
CUBE = journey_case("CubeOfADifference")
BS_TYPEMASK, BS_DEFPUSHBUTTON = 0xF, 1
# How the focus reaches the button: from the field it starts in, with these keys.
# wine's dialog manager clears the default look of every button on Tab; the
# Enter walk moves the focus without it. The focused button looks the default.
TO_BUTTON = (("Tab x5 from a", "eda", ("Tab",) * 5),
             ("Shift+Tab x2 from a", "eda", ("shift+Tab",) * 2),
             ("a click into p, then Tab", "edxp", ("Tab",)),
             ("the Enter walk from a", "eda", ("Return",) * 5))


def enter_on_button(journey):
    """Enter presses the focused button however the focus came to it."""
    for case, (name, start, keys) in enumerate(TO_BUTTON):
        fields, expected = (SQUARE, CUBE)[case % 2]
        window = journey.fill(fields)
        journey.s.click(*journey.point(window, start))
        journey.s.keys(*keys)
        before = journey.read()
        journey.s.keys("Return")
        time.sleep(0.2)
        shown = journey.read().text("edres")
        looks = before["btncalc"]["style"] & BS_TYPEMASK
        check(before.focus() == "btncalc" and looks == BS_DEFPUSHBUTTON
              and before.text("edres") != expected and shown == expected,
              f"Enter on the button after {name} calculates (focus in {before.focus()},"
              f" button type {looks}, {before.text('edres')!r} then {shown!r})")


def entry_selection(journey):
    """Tab and Enter enter a and b alike: nothing selected, the caret where it
    was; the exponents and the result line select their whole text."""
    window = journey.press_button(journey.fill({"a": "123", "b": "456", "xa": "12", "xb": "34",
                                                "p": "5"}))
    result = len(window.text("edres"))
    journey.s.click(*journey.point(window, "edb"))
    journey.s.keys("Home", "Right", "Right")
    journey.s.click(*journey.point(window, "eda"))
    journey.s.keys("Home", "Right")
    walk = []
    for _ in range(7):
        journey.s.keys("Tab")
        now = journey.read()
        walk.append((now.focus(), now[now.focus()].get("selection")))
    expected = [("edxa", [0, 2]), ("edb", [2, 2]), ("edxb", [0, 2]), ("edxp", [0, 1]),
                ("btncalc", None), ("edres", [0, result]), ("eda", [1, 1])]
    check(walk == expected, f"Tab walks {walk}")
    journey.s.type("9")
    check(journey.read().text("eda") == "1923",
          f"typing after Tab inserts at the caret ({journey.read().text('eda')!r})")
    walk = []
    for _ in range(4):
        journey.s.keys("Return")
        now = journey.read()
        walk.append((now.focus(), now[now.focus()]["selection"]))
    check(walk == [("edxa", [0, 2]), ("edb", [2, 2]), ("edxb", [0, 2]), ("edxp", [0, 1])],
          f"Enter walks {walk}")
    # A selection made with the keys goes when the focus moves on; the caret stays.
    journey.s.click(*journey.point(window, "eda"))
    journey.s.keys("End", "shift+Left", "Tab", "shift+Tab")
    now = journey.read()
    check((now.focus(), now["eda"]["selection"]) == ("eda", [3, 3]),
          f"Shift+Tab back into a: {now.focus()} {now['eda']['selection']}")


def baseline(journey, dpi):
    """The coefficients' digits sit on the baseline of the letter after them."""
    # The button takes the focus: a field's caret would be ink below the baseline.
    window = journey.press_button(journey.fill({"a": "2", "b": "3"}))
    picture = journey.grey(window)
    for field, letter in (("eda", "X"), ("edb", "Y")):
        digits = picture.lowest_ink_row(journey.on_screen(window, field))
        letters = picture.lowest_ink_row(journey.on_screen(window, letter))
        check(digits is not None and letters is not None and abs(digits - letters) <= 1,
              f"{window.text(field)!r} in {field} ends on row {digits}, {letter} on {letters}"
              f" at {dpi} dpi")


# (2X + 3Y)² and (3X + 7Y)^60, 1,842 characters: wine's edit control left a
# result of more than 617 blank before the result line had ES_NOHIDESEL.
DRAWN = (SQUARE[0], {"a": "3", "b": "7", "xa": "1", "xb": "1", "p": "60"})


def result_drawn(journey, dpi):
    """A short and a long result show from their first term: ink in the left
    part of the result line, beginning within its first few pixels (its border,
    the edit control's margin and the first glyph's bearing)."""
    for fields in DRAWN:
        window = journey.press_button(journey.fill(fields))
        picture = journey.grey(window)
        left, top, width, height = journey.on_screen(window, "edres", 3 * dpi // 96)
        ink = picture.ink([left, top, width // 4, height])
        start = min((x for x, _ in ink), default=None)
        check(len(ink) >= 20 * dpi // 96 and start is not None and start - left < 8 * dpi // 96,
              f"{len(window.text('edres'))} characters at {dpi} dpi: {len(ink)} ink pixels in"
              f" the result line's left quarter, from {start} (its text from {left})")


def fits(fields):
    return all(len(text) <= LIMIT[FIELD_OF[field]] for field, text in fields.items())


def results(journey, rows=16):
    """The journeys' results, then a table of the golden rows that fit the
    fields, read back from edres."""
    run_results(journey, journey_cases(), check)
    with open(GOLDEN, encoding="utf-8") as table:
        golden = [row for row in csv.DictReader(table, delimiter="\t")
                  if row["outcome"] == "result"
                  and fits({f: row[f] for f in ("a", "b", "xa", "xb", "p")})]
    longest = max(golden, key=lambda row: len(row["text"]))
    for row in golden[:rows] + [longest]:
        fields = {f: row[f] for f in ("a", "b", "xa", "xb", "p")}
        window = journey.press_button(journey.fill(fields))
        shown = window.text("edres")
        check(shown == row["text"], f"{fields} gives {shown[:60]!r}"
              + ("" if shown == row["text"] else f", not {row['text'][:60]!r}"))
    check(0 <= window["edres"]["first_char_x"] < 8,
          f"a long result opens at its first term ({len(shown)} characters)")


def errors(journey):
    """Every failure row that fits the fields: a box titled 'orvantel' with the
    row's text, closed with Enter; focus back, fields and result unchanged."""
    window = journey.press_button(journey.fill({"a": "2", "b": "3", "xa": "1", "xb": "1", "p": "2"}))
    for name, fields, kind, box in failure_cases():
        if not fits(fields):
            print(f"skip {name}: its texts do not fit the fields' limits")
            continue
        before = journey.fill(fields)
        after = journey.press_button(before)
        boxes = after.boxes
        shown = boxes[0] if boxes else {}
        check(len(boxes) == 1 and shown["title"] == "orvantel" and shown["text"] == box
              and shown["icon"] and shown["buttons"] == ["OK"],
              f"{name} ({kind}): box {shown.get('title')!r}: {shown.get('text')!r}")
        journey.s.keys("Return")
        closed = journey.read()
        check(not closed.boxes and closed.focus() == "btncalc"
              and closed.texts() == before.texts(),
              f"{name}: the box closes with Enter; focus back, nothing changed")


def minimise(journey):
    before = journey.read()
    journey.s.x("xdotool", "windowminimize", "--sync", journey.x_window)
    time.sleep(0.3)
    check(journey.read().frame["iconic"], "minimised")
    journey.s.activate(journey.x_window)
    restored = journey.read()
    check(not restored.frame["iconic"] and restored.frame["frame"] == before.frame["frame"]
          and restored.texts() == before.texts(), "restored, at its place, the texts kept")
    # A double click on the title bar maximises a window that allows it.
    x, y, w, _ = before.frame["frame"]
    journey.s.click(x + w // 2, y + 6, repeat=2)
    time.sleep(0.3)
    after = journey.read()
    check(not after.frame["zoomed"] and after.frame["frame"] == before.frame["frame"],
          f"no maximise: a double click on the title bar leaves {after.frame['frame']}")


def picture(journey, path):
    window = journey.press_button(journey.fill({"a": "9999", "b": "-999", "xa": "1", "xb": "1",
                                                "p": "2"}))
    journey.s.click(*journey.point(window, "eda"))
    journey.s.keys("End")
    time.sleep(0.3)
    journey.picture(path)
    print(f"picture: {path}")


def run(program, probe, prefix, dpi, full, picture_path, reference=None):
    with Session(prefix, probe, dpi) as session:
        journey = Journey(session, program)
        opened = first_checks(journey, dpi)
        if reference is not None:
            for control, base in zip(opened.frame["controls"], reference.frame["controls"]):
                check(control["rect"] == [v * dpi // 96 for v in base["rect"]],
                      f"{control['class']} {control['text']!r} doubles: {control['rect']}"
                      f" from {base['rect']}")
        whole_coefficients(journey)
        baseline(journey, dpi)
        result_drawn(journey, dpi)
        if full:
            screen_reader(journey)
            characters(journey)
            enter_walk(journey)
            enter_on_button(journey)
            entry_selection(journey)
            results(journey)
            errors(journey)
            minimise(journey)
            if picture_path:
                picture(journey, picture_path)
        return opened


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--program")
    parser.add_argument("--picture")
    parser.add_argument("--no-dpi", action="store_true")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    program = os.path.abspath(args.program or os.path.join(build, "win32", "orvantel.exe"))
    probe = os.path.join(build, "tests", "wine", "orvantel_probe.exe")
    picture_path = args.picture or os.path.join(build, "journey", "window.png")
    os.makedirs(os.path.dirname(picture_path), exist_ok=True)
    started = time.monotonic()

    prefix = os.path.join(build, "journey", "wine-96")
    print("== 96 dpi: the whole journey", flush=True)
    reference = run(program, probe, prefix, 96, True, picture_path)
    if not args.no_dpi:
        print("== 192 dpi: the window as it opens", flush=True)
        scaled_prefix = os.path.join(build, "journey", "wine-192")
        if not os.path.exists(scaled_prefix):
            # A copy of the first, which takes the new dpi, is quicker to make.
            shutil.copytree(prefix, scaled_prefix, symlinks=True)
        run(program, probe, scaled_prefix, 192, False, None, reference)
    print(f"journey: {len(failures)} failures in {time.monotonic() - started:.0f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
