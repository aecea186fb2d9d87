#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The page on a phone: Chromium's mobile emulation (360 × 740, touch, pixel
ratio 3), taps, and text as on-screen keyboards send it.

Usage: phone_test.py SITE_FOLDER  (the built page, build/web/web/site)
"""

import sys
import unittest

from selenium.webdriver.common.by import By

import browser

SITE = None
ADDRESS = None
DRIVER = None
FIELDS = ["eda", "edxa", "edb", "edxb", "edxp"]
TARGETS = FIELDS + ["btncalc"]


def setUpModule():
    global ADDRESS, DRIVER
    ADDRESS, DRIVER = browser.serve_and_drive(SITE)


def emulate(width, height=740, mobile=True):
    DRIVER.execute_cdp_cmd(
        "Emulation.setDeviceMetricsOverride",
        {"width": width, "height": height, "deviceScaleFactor": 3 if mobile else 1, "mobile": mobile},
    )
    DRIVER.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": mobile, "maxTouchPoints": 5})


class Phone(unittest.TestCase):
    def setUp(self):
        emulate(360)
        browser.open_page(DRIVER, ADDRESS, "pt-BR")

    def value(self, control):
        return DRIVER.find_element(By.ID, control).get_property("value")

    def box(self, control):
        return DRIVER.execute_script(
            "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
            "return [r.x, r.y, r.width, r.height]",
            control,
        )

    def tap(self, control):
        x, y, width, height = self.box(control)
        point = {"x": x + width / 2, "y": y + height / 2}
        for kind, points in [("touchStart", [point]), ("touchEnd", [])]:
            DRIVER.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def focus_at_end(self, control):
        self.tap(control)
        DRIVER.execute_script(
            "const f = document.getElementById(arguments[0]); f.setSelectionRange(f.value.length, f.value.length)",
            control,
        )

    def insert(self, text):
        DRIVER.execute_cdp_cmd("Input.insertText", {"text": text})

    def compose(self, text):
        """An input method's composition of text, then its commit."""
        DRIVER.execute_cdp_cmd(
            "Input.imeSetComposition", {"text": text, "selectionStart": len(text), "selectionEnd": len(text)}
        )
        DRIVER.execute_cdp_cmd("Input.insertText", {"text": text})

    def test_taps_reach_the_fields_and_the_button(self):
        self.tap("edxp")
        self.assertEqual(DRIVER.switch_to.active_element.get_attribute("id"), "edxp")
        self.tap("btncalc")
        self.assertEqual(self.value("edres"), "X + Y")

    def test_keyboard_text_keeps_what_passes_and_takes_back_the_rest(self):
        # What a field holding "1" has after text arrives: digits stay, other
        # characters take the whole text back, the length limit cuts.
        common = [("7", "17"), ("a", "1"), (",", "1"), ("7a", "1")]
        cases = {
            "coefficient": common + [("-", "1-"), ("23456", "1234")],
            "exponent": common + [("-", "1"), ("23456", "12")],
        }
        for send in [self.insert, self.compose]:
            for control in FIELDS:
                kind = "coefficient" if control in {"eda", "edb"} else "exponent"
                for text, expected in cases[kind]:
                    with self.subTest(send=send.__name__, control=control, text=text):
                        DRIVER.execute_script(
                            "document.getElementById(arguments[0]).value = '1'", control
                        )
                        self.focus_at_end(control)
                        send(text)
                        self.assertEqual(self.value(control), expected)

    def test_the_fields_ask_for_a_digit_keyboard(self):
        for control in FIELDS:
            with self.subTest(control):
                self.assertEqual(DRIVER.find_element(By.ID, control).get_attribute("inputmode"), "numeric")


class Layout(unittest.TestCase):
    """What a narrow screen shows, measured."""

    def measure(self, width, mobile=True):
        emulate(width, mobile=mobile)
        browser.open_page(DRIVER, ADDRESS, "pt-BR")
        return DRIVER.execute_script(
            """
            const root = document.documentElement;
            const boxes = {};
            for (const id of arguments[0]) {
              const r = document.getElementById(id).getBoundingClientRect();
              boxes[id] = [r.width, r.height];
            }
            const texts = [...document.querySelectorAll('#Form1 > *')].map(
              (e) => [e.id, parseFloat(getComputedStyle(e).fontSize)]);
            const form = document.getElementById('Form1').getBoundingClientRect();
            return {overflow: root.scrollWidth - root.clientWidth, boxes, texts,
                    formWidth: form.width, formRight: form.right};
            """,
            TARGETS,
        )

    def test_narrow_screens_fit_without_sideways_scrolling_with_readable_texts_and_targets(self):
        for width in [320, 360, 390, 430]:
            with self.subTest(width=width):
                page = self.measure(width)
                self.assertLessEqual(page["overflow"], 0)
                self.assertLessEqual(page["formRight"], width)
                self.assertGreaterEqual(page["formWidth"], width - 16)  # fills the width
                for control, (w, h) in page["boxes"].items():
                    self.assertGreaterEqual(min(w, h), 24, control)
                for control, size in page["texts"]:
                    self.assertGreaterEqual(size, 12, control)

    def test_the_desktop_keeps_its_sizes(self):
        page = self.measure(1024, mobile=False)
        self.assertEqual(page["formWidth"], 352)
        self.assertEqual(
            page["boxes"],
            {"eda": [41, 26], "edxa": [25, 23], "edb": [41, 26], "edxb": [25, 23],
             "edxp": [33, 23], "btncalc": [75, 25]},
        )
        self.assertIn(["edxa", 11], page["texts"])


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    browser.run_tests("phone tests")
