#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The page in a visible browser window, typed into with key presses from the X
server (xdotool), in one engine: the keys a driver only simulates, which a real
keyboard may send out of the page to the browser's own controls.

Usage: real_keys_test.py SITE_FOLDER [chromium|firefox|webkit]
  (build/web/web/site; orvantel.html beside it)
"""

import pathlib
import unittest

import browser

SITE = None
ENGINE = None
SERVER = None
BROWSER = None
FIELDS = ["eda", "edb", "edxa", "edxb", "edxp"]


def setUpModule():
    global SERVER, BROWSER
    SERVER = browser.Server(SITE)
    unittest.addModuleCleanup(SERVER.stop)
    BROWSER = browser.start_visible(ENGINE)
    unittest.addModuleCleanup(BROWSER.close)


class ErrorBox(unittest.TestCase):
    """The box keeps the focus as the window's box does: its one control, OK,
    holds it through Tab and Shift+Tab, and the keys that close the box close it
    wherever the focus was left, so no key in the box reaches the toolbar (where
    Enter would reload the page and lose the typed numbers)."""

    # Keys pressed in the open box, each ending with the one that closes it.
    SEQUENCES = [
        ["Tab"] * 5 + ["Return"],
        ["shift+Tab"] * 5 + ["Return"],
        ["Tab", "shift+Tab", "Tab", "space"],
        ["Tab", "Tab", "Escape"],
        ["shift+Tab", "Escape"],
    ]
    PAGES = {
        "the served folder": lambda: SERVER.address + "index.html",
        "the single file": lambda: (pathlib.Path(SITE).resolve().parent / "orvantel.html").as_uri(),
    }

    def state(self):
        """What the keys must not change: the fields' text and the page itself
        (a mark that a reload would wipe), and whether the window's page has the
        keyboard."""
        return self.b.run(
            "return [arguments[0].map((id) => document.getElementById(id).value),"
            " window.orvantelMark === 1, document.hasFocus()]", FIELDS)

    def open_box(self, page):
        self.b.open(page)
        self.b.run("document.getElementById('edxp').value = ''; window.orvantelMark = 1")
        self.b.click("btncalc")
        self.assertTrue(self.b.run("return document.getElementById('errorBox').open"))
        self.assertEqual(self.b.focused(), "errorOk")

    def test_tab_and_shift_tab_stay_on_ok_and_the_last_key_closes_the_box(self):
        self.b = BROWSER
        for where, page in self.PAGES.items():
            for keys in self.SEQUENCES:
                with self.subTest(where, keys=" ".join(keys)):
                    self.open_box(page())
                    before = self.state()
                    for key in keys[:-1]:
                        self.b.press(key)
                        self.assertEqual(self.b.focused(), "errorOk")
                        self.assertEqual(self.state(), before)
                    self.b.press(keys[-1])
                    self.assertFalse(self.b.run("return document.getElementById('errorBox').open"))
                    self.assertEqual(self.b.focused(), "btncalc")
                    self.assertEqual(self.state(), before)

    def test_enter_space_and_escape_close_the_box_after_a_click_on_its_text(self):
        self.b = BROWSER
        for key in ["Return", "space", "Escape"]:
            with self.subTest(key):
                self.open_box(self.PAGES["the served folder"]())
                before = self.state()
                self.b.click("errorText")
                self.b.press("Tab", key)
                self.assertFalse(self.b.run("return document.getElementById('errorBox').open"))
                self.assertEqual(self.b.focused(), "btncalc")
                self.assertEqual(self.state(), before)


if __name__ == "__main__":
    SITE, ENGINE = browser.engine_from_arguments()
    browser.run_tests(f"page real-key tests in {ENGINE}")
