# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The few things a journey does with the program, as a person does them: the
one interface that each platform's driver (the page's engines, wine, X11,
Wayland) implements, so that the journeys' cases run alike everywhere.

Fields are named as the case tables name them (a, b, xa, xb, p), controls as
the form does (eda, btncalc, edres, ...), keys by xdotool's names (Return, Tab,
shift+Tab, BackSpace, End)."""

# Each case table's field by the control that holds it.
CONTROL_OF = {"a": "eda", "b": "edb", "xa": "edxa", "xb": "edxb", "p": "edxp"}


class Driver:
    def enter(self, field, text):
        """Replaces the field's text as a person would: typed where the field
        takes its characters as keys, else pasted."""
        raise NotImplementedError

    def press(self, *keys):
        """Presses the named keys in turn, where the focus is."""
        raise NotImplementedError

    def click(self, control):
        raise NotImplementedError

    def result(self):
        """The result line's text."""
        raise NotImplementedError

    def error_box(self):
        """The open error box's text, or None when none is open."""
        raise NotImplementedError

    def close_box(self):
        """Closes the error box as its user does, with Enter."""
        self.press("Return")

    def picture(self, path):
        """The program's window as a PNG file."""
        raise NotImplementedError

    # What every journey builds on these.

    def calculate(self, fields):
        """Enters the fields given ({field: text}) and clicks Calcular: what it
        shows, ("result", the result line) or ("box", the error box's text)."""
        for field, text in fields.items():
            self.enter(field, text)
        self.click("btncalc")
        box = self.error_box()
        return ("box", box) if box is not None else ("result", self.result())


def run_results(driver, cases, check):
    """Each case (name, {field: text}, result line) through the driver: the
    result line it must read, and no box. check(condition, what) records one
    check, as the harness does."""
    for name, fields, expected in cases:
        shown = driver.calculate(fields)
        check(shown == ("result", expected),
              f"{name}: {fields} gives {shown[0]} {shown[1][:60]!r}"
              + ("" if shown == ("result", expected) else f", not {expected[:60]!r}"))
        if shown[0] == "box":
            driver.close_box()


def run_boxes(driver, cases, check):
    """Each failure case (name, {field: text}, kind, box text) through the
    driver: the one box it opens, saying the row's text, and Enter closes it."""
    for name, fields, kind, box in cases:
        shown = driver.calculate(fields)
        check(shown == ("box", box), f"{name} ({kind}): {shown[0]} {shown[1][:60]!r}")
        if shown[0] == "box":
            driver.close_box()
            check(driver.error_box() is None, f"{name}: Enter closes the box")
