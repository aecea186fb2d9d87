#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The page where a new user meets it, in one engine: the single file and the
folder opened from disk, a module that cannot load, the served folder without a
network and after a new build.

Usage: anywhere_test.py SITE_FOLDER [chromium|firefox|webkit]
  (build/web/web/site; orvantel.html beside it)
"""

import pathlib
import shutil
import subprocess
import tempfile
import time
import unittest

import browser
from kit import pixels
from browser import Keys

SITE = None
ENGINE = None
BROWSER = None
STAMP_WORKER = pathlib.Path(__file__).resolve().parents[2] / "web" / "stamp-worker.mjs"
FIELDS = ["eda", "edb", "edxa", "edxb", "edxp"]
# Whether the engine loads the module beside a page opened from disk: Firefox
# does; Chromium and WebKit refuse it.
LOADS_FOLDER_FROM_DISK = {"chromium": False, "firefox": True, "webkit": False}


def setUpModule():
    global BROWSER
    BROWSER = browser.module_browser(ENGINE)


class Session(unittest.TestCase):
    def setUp(self):
        self.b = BROWSER
        self.b.viewport(480, 320)
        if self.b.can("console"):
            self.b.console_errors()  # what earlier pages said

    def value(self, control):
        return self.b.value(control)

    def fill(self, *texts):
        """Clicks into each field, empties it and types its text."""
        for control, text in zip(FIELDS, texts):
            self.b.click(control)
            self.b.keys(Keys.END, *[Keys.BACKSPACE] * 4, text)

    def calculate(self, *texts):
        self.fill(*texts)
        self.b.click("btncalc")
        return self.value("edres")

    def assert_calculates(self):
        self.assertEqual(self.calculate("2", "3", "1", "1", "2"), "4X² + 12X.Y + 9Y²")

    # What the message says for each cause the page can see, and what it must
    # not say there: only the remedy that applies.
    CAUSES = {
        "from disk": (["direto do disco", "orvantel.html", "python3 -m http.server"], ["não enviou"]),
        "not sent": (["o servidor não enviou o arquivo orvantel_module.wasm"],
                     ["orvantel.html", "http.server", "WebAssembly"]),
        "no WebAssembly": (["não executa WebAssembly"], ["orvantel.html", "servidor"]),
    }

    def assert_cannot_load(self, cause):
        message = self.b.run(browser.element_js(
            "return [el.getAttribute('role'), el.textContent, el.getBoundingClientRect().height > 0]"),
            "loadFailure")
        self.assertEqual(message[0], "alert")
        said, unsaid = self.CAUSES[cause]
        for words in said:
            self.assertIn(words, message[1])
        for words in unsaid:
            self.assertNotIn(words, message[1])
        self.assertTrue(message[2])
        # Plainly unusable: disabled, and drawn so (grey text, no black in them).
        controls = FIELDS + ["btncalc"]
        self.assertTrue(all(self.b.run(browser.element_js("return el.disabled"), c) for c in controls))
        picture = pixels.of_page(self.b)
        for control in controls:
            with self.subTest(control):
                self.assertGreater(picture.darkest(*self.b.box(control)), 60)
        self.b.click("btncalc")
        self.assertEqual(self.value("edres"), "")

    def assert_no_policy_violation(self):
        if self.b.can("console"):
            self.assertEqual([e for e in self.b.console_errors() if "Content" in e], [])


class FromDisk(Session):
    def test_the_single_file_calculates_shows_errors_and_writes_the_locale_separator(self):
        single = (pathlib.Path(SITE).resolve().parent / "orvantel.html").as_uri()
        self.b.open(single, "pt-BR")
        self.assertEqual([self.value(c) for c in FIELDS + ["edres"]], ["1"] * 5 + [""])
        self.assertEqual(self.b.focused(), "eda")
        self.assertEqual(self.b.run("return document.getElementById('loadFailure').textContent"), "")
        # Nothing keeps the single file for use offline, and nothing says so.
        self.assertEqual(self.b.run("return document.getElementById('offlineStatus').textContent"), "")
        self.assert_calculates()
        self.assertTrue(self.calculate("10", "1", "1", "1", "15").startswith("1E15X^15 + 1,5E15X^14.Y"))
        self.fill("1", "1", "1", "1", "")
        self.b.click("btncalc")
        self.assertTrue(self.b.run("return document.getElementById('errorBox').open"))
        self.assertEqual(self.b.run("return document.getElementById('errorText').textContent"),
                         "'' is not a valid integer value.")
        self.b.keys(Keys.ENTER)
        self.b.open(single, "en-US")
        self.assertTrue(self.calculate("10", "1", "1", "1", "15").startswith("1E15X^15 + 1.5E15X^14.Y"))
        self.assert_no_policy_violation()

    def test_the_folder_opened_from_disk_calculates_or_says_what_to_do(self):
        self.b.open(pathlib.Path(SITE).resolve().as_uri() + "/index.html", "pt-BR")
        if LOADS_FOLDER_FROM_DISK[self.b.name]:
            self.assert_calculates()
        else:
            self.assert_cannot_load("from disk")


class Served(Session):
    """A copy of the built folder, served, so that a test can build it anew; the
    server stopped stands for the network gone."""

    def serve_copy(self, without=()):
        folder = tempfile.mkdtemp(prefix="orvantel-site-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        shutil.copytree(SITE, folder, dirs_exist_ok=True)
        for name in without:
            (pathlib.Path(folder) / name).unlink()
        server = browser.Server(folder)
        self.addCleanup(server.stop)
        return folder, server

    def caches(self):
        return self.b.run("return caches.keys()")

    def installed(self, name):
        """Whether the cache holds its build's files: the worker that made it
        has installed (a cache is made as its install begins, which the page
        may see before its registration shows the worker installing)."""
        return self.b.run("return caches.open(arguments[0]).then((c) => c.keys())"
                          ".then((files) => files.length > 0)", name)

    def wait_for_cache(self, names):
        """Waits until the page's worker controls it, no newer one is on its way
        and the caches are names, the newest installed."""
        deadline = time.monotonic() + 10
        while not (self.b.run("return navigator.serviceWorker.getRegistration().then((r) => "
                              "!!navigator.serviceWorker.controller && !r.installing && !r.waiting "
                              "&& r.active.state === 'activated')") and self.caches() == names
                   and self.installed(names[-1])):
            if time.monotonic() > deadline:
                self.fail(f"the caches are {self.caches()}, not {names}")
            time.sleep(0.1)

    def version(self, folder):
        text = (pathlib.Path(folder) / "sw.js").read_text()
        return "orvantel-" + text.split('const version = "')[1].split('"')[0]

    def test_a_module_that_cannot_load_is_said_in_the_page(self):
        # A new origin, so no worker serves the module from an earlier visit.
        folder, server = self.serve_copy(without=["orvantel_module.wasm"])
        self.b.open(server.address + "index.html", "pt-BR")
        self.assert_cannot_load("not sent")

    def test_a_browser_without_webassembly_is_told_so(self):
        if not self.b.can("no WebAssembly"):
            self.skipTest(f"{self.b.name}: {self.b.cannot['no WebAssembly']}")
        folder, server = self.serve_copy()
        with self.b.without_webassembly():
            self.b.open(server.address + "index.html", "pt-BR")
            self.assert_cannot_load("no WebAssembly")

    def test_offline_it_still_calculates_and_a_new_build_replaces_the_old(self):
        folder, server = self.serve_copy()
        address = server.address + "index.html"
        self.b.open(address, "pt-BR")
        self.wait_for_cache([self.version(folder)])
        status = self.b.run(browser.element_js("return [el.getAttribute('role'), el.textContent]"),
                            "offlineStatus")
        self.assertEqual(status, ["status", "Funciona sem rede."])
        server.stop()
        self.b.open(address, "pt-BR")
        self.assert_calculates()
        self.assert_no_policy_violation()
        server.start()

        # A new build: one file changes, and so does the worker's version.
        page = pathlib.Path(folder) / "index.html"
        page.write_text(page.read_text().replace("<title>Orvantel</title>", "<title>Orvantel 2</title>"))
        old = self.version(folder)
        subprocess.run(["node", str(STAMP_WORKER), folder], check=True, stdout=subprocess.DEVNULL)
        self.assertNotEqual(self.version(folder), old)
        self.b.open(address, "pt-BR")  # finds the new worker
        # The build before keeps its cache, for a page that began under it.
        self.wait_for_cache([old, self.version(folder)])
        self.b.open(address, "pt-BR")
        self.assertEqual(self.b.run("return document.title"), "Orvantel 2")
        # One more, and the first build's cache goes.
        page.write_text(page.read_text().replace("Orvantel 2", "Orvantel 3"))
        newer = self.version(folder)
        subprocess.run(["node", str(STAMP_WORKER), folder], check=True, stdout=subprocess.DEVNULL)
        self.b.open(address, "pt-BR")
        self.wait_for_cache([newer, self.version(folder)])
        self.b.open(address, "pt-BR")
        self.assertEqual(self.b.run("return document.title"), "Orvantel 3")


if __name__ == "__main__":
    SITE, ENGINE = browser.engine_from_arguments()
    browser.run_tests(f"page anywhere tests in {ENGINE}")
