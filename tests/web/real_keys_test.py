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

import os
import pathlib
import shutil
import subprocess
import tempfile
import time
import unittest

import browser

SITE = None
ENGINE = None
SERVER = None
BROWSER = None
FIELDS = ["eda", "edb", "edxa", "edxb", "edxp"]
STAMP_WORKER = pathlib.Path(__file__).resolve().parents[2] / "web" / "stamp-worker.mjs"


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


def build_named(folder, name):
    """The built folder as a build called name: its markup, style and script
    each say the name (a meta element, a custom property, a global), and the
    worker is stamped anew, as the build does."""
    shutil.copytree(SITE, folder, dirs_exist_ok=True)
    folder = pathlib.Path(folder)
    marks = {
        "index.html": lambda text: text.replace("<title>", f'<meta name="build" content="{name}">\n<title>'),
        "orvantel.css": lambda text: text + f'\n:root {{ --build: "{name}"; }}\n',
        "orvantel.js": lambda text: text + f'\nwindow.orvantelBuild = "{name}";\n',
    }
    for file, mark in marks.items():
        (folder / file).write_text(mark((folder / file).read_text()))
    subprocess.run(["node", str(STAMP_WORKER), str(folder)], check=True, stdout=subprocess.DEVNULL)


# The build each part of the open page came from, and how many builds the
# addresses of its files name: its style, scripts and WebAssembly module.
VIEW_JS = """
    const files = ['orvantel.css', 'orvantel_module.js', 'orvantel.js', 'orvantel_module.wasm'];
    const marks = performance.getEntriesByType('resource').map((entry) => new URL(entry.name))
        .filter((url) => files.includes(url.pathname.slice(1))).map((url) => url.search);
    return [document.querySelector('meta[name=build]').content,
            getComputedStyle(document.documentElement).getPropertyValue('--build').trim().slice(1, -1),
            window.orvantelBuild, marks.length === files.length && new Set(marks).size];"""


# Waits for the worker's update check, which the page begins as it loads, and
# for a new worker it found to finish installing.
WORKER_SETTLED_JS = """
    return navigator.serviceWorker.getRegistration().then(async (registration) => {
        await registration.update();
        const worker = registration.installing;
        if (worker) {
            await new Promise((done) => {
                const settled = () => worker.state !== 'installing' && done();
                worker.addEventListener('statechange', settled);
                settled();
            });
        }
        return true;
    });"""


class BuildUpdate(unittest.TestCase):
    """A new build served while a reader has the page: each reload shows one
    build whole, the old one or the new one, and the new one by the second."""

    # F5 from the keyboard (Ctrl+R in a field is a control shortcut, which the
    # page refuses), the reload button, and the address opened again.
    RELOADS = ["F5", "button", "address"] * 3 + ["F5"]

    def reload(self, how):
        self.b.run("window.orvantelMark = 1")
        if how == "address":
            self.b.open(self.address)
            return
        if how == "button":
            self.b.reload()
        else:
            self.b.press(how)
        deadline = time.monotonic() + 10
        while True:
            try:
                if self.b.run("return window.orvantelMark === undefined && document.readyState === "
                              "'complete' && !document.getElementById('Form1').ariaBusy"):
                    return
            except RuntimeError:  # the old document went while the script ran
                pass
            if time.monotonic() > deadline:
                self.fail(f"{how} did not reload the page")
            time.sleep(0.1)

    def test_every_view_is_wholly_old_or_wholly_new_and_the_new_comes_by_the_second_reload(self):
        self.b = BROWSER
        folder = tempfile.mkdtemp(prefix="orvantel-site-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        build_named(folder, "A")
        # Made days ago, as a served build usually is: a browser's own cache then
        # holds its files as fresh for a while (Firefox kept the old stylesheet).
        days_ago = time.time() - 3 * 86400
        for file in pathlib.Path(folder).iterdir():
            os.utime(file, (days_ago, days_ago))
        server = browser.Server(folder)
        self.addCleanup(server.stop)
        self.address = server.address + "index.html"
        self.b.open(self.address)
        deadline = time.monotonic() + 10
        while not self.b.run("return !!navigator.serviceWorker.controller"):
            self.assertLess(time.monotonic(), deadline, "no worker took the page")
            time.sleep(0.1)
        self.b.open(self.address)
        self.assertEqual(self.b.run(VIEW_JS), ["A", "A", "A", 1])

        build_named(folder, "B")
        views = []
        for how in self.RELOADS:
            self.reload(how)
            views.append(self.b.run(VIEW_JS))
            time.sleep(2)  # a reader's look at the page before the next reload
            # On a loaded machine the new build's worker may still be fetching its
            # files after that look, as on a slow network: the next reload waits
            # for the update check the page began and the install it started.
            self.assertTrue(self.b.run(WORKER_SETTLED_JS), "the worker did not settle")
        builds = "".join(view[0] for view in views)
        self.assertTrue(all(view[:3] == [view[0]] * 3 and view[3] == 1 for view in views), views)
        self.assertRegex(builds, "^A?B+$", views)


if __name__ == "__main__":
    SITE, ENGINE = browser.engine_from_arguments()
    browser.run_tests(f"page real-key tests in {ENGINE}")
