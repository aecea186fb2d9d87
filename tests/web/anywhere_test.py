#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The page where a new user meets it: the single file and the folder opened
from disk, a module that cannot load, the served folder without a network and
after a new build.

Usage: anywhere_test.py SITE_FOLDER  (build/web/web/site; orvantel.html beside it)
"""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import browser

SITE = None
STAMP_WORKER = pathlib.Path(__file__).resolve().parents[2] / "web" / "stamp-worker.mjs"
FIELDS = ["eda", "edb", "edxa", "edxb", "edxp"]


class Session(unittest.TestCase):
    """One Chromium for each class, so the service worker of one does not serve another."""

    @classmethod
    def setUpClass(cls):
        cls.session = browser.chromium()
        cls.driver = cls.session.__enter__()
        cls.addClassCleanup(cls.session.__exit__, None, None, None)

    def setUp(self):
        self.driver.get_log("browser")  # what earlier pages logged

    def element(self, control):
        return self.driver.find_element(By.ID, control)

    def value(self, control):
        return self.element(control).get_property("value")

    def fill(self, *texts):
        """Clicks into each field, empties it and types its text."""
        for control, text in zip(FIELDS, texts):
            ActionChains(self.driver).click(self.element(control)).perform()
            ActionChains(self.driver).send_keys(Keys.END, *[Keys.BACKSPACE] * 4, text).perform()

    def calculate(self, *texts):
        self.fill(*texts)
        ActionChains(self.driver).click(self.element("btncalc")).perform()
        return self.value("edres")

    def assert_cannot_load(self):
        message = self.element("loadFailure")
        self.assertEqual(message.aria_role, "alert")
        self.assertTrue(message.is_displayed())
        self.assertIn("orvantel.html", message.text)
        self.assertIn("servidor", message.text)
        self.assertTrue(all(self.element(c).get_property("readOnly") for c in FIELDS))

    def assert_no_policy_violation(self):
        self.assertEqual(browser.policy_violations(self.driver), [])


class FromDisk(Session):
    def test_the_single_file_calculates_shows_errors_and_writes_the_locale_separator(self):
        single = (pathlib.Path(SITE).resolve().parent / "orvantel.html").as_uri()
        browser.open_page(self.driver, single, "pt-BR", page="")
        self.assertEqual([self.value(c) for c in FIELDS + ["edres"]], ["1"] * 5 + [""])
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "eda")
        self.assertFalse(self.element("loadFailure").is_displayed())
        self.assertEqual(self.calculate("2", "3", "1", "1", "2"), "4X² + 12X.Y + 9Y²")
        self.assertTrue(self.calculate("10", "1", "1", "1", "15").startswith("1E15X^15 + 1,5E15X^14.Y"))
        self.fill("1", "1", "1", "1", "")
        ActionChains(self.driver).click(self.element("btncalc")).perform()
        self.assertTrue(self.element("errorBox").get_property("open"))
        self.assertEqual(self.element("errorText").text, "'' is not a valid integer value.")
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        browser.open_page(self.driver, single, "en-US", page="")
        self.assertTrue(self.calculate("10", "1", "1", "1", "15").startswith("1E15X^15 + 1.5E15X^14.Y"))
        self.assert_no_policy_violation()

    def test_the_folder_opened_from_disk_says_what_to_do(self):
        browser.open_page(self.driver, pathlib.Path(SITE).resolve().as_uri() + "/", "pt-BR")
        self.assert_cannot_load()


class Served(Session):
    """A copy of the built folder, served, so that a test can build it anew."""

    def setUp(self):
        super().setUp()
        self.folder = tempfile.mkdtemp(prefix="orvantel-site-")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        shutil.copytree(SITE, self.folder, dirs_exist_ok=True)
        server = browser.serve(self.folder)
        self.address = server.__enter__()
        self.addCleanup(server.__exit__, None, None, None)
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.addCleanup(self.set_offline, False)

    def set_offline(self, offline):
        self.driver.execute_cdp_cmd(
            "Network.emulateNetworkConditions",
            {"offline": offline, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1},
        )

    def caches(self):
        return self.driver.execute_async_script(
            "caches.keys().then(arguments[arguments.length - 1])"
        )

    def wait_for_cache(self, names):
        """Waits until the page's worker controls it and the caches are names."""
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return !!navigator.serviceWorker.controller")
            and self.caches() == names
        )

    def version(self):
        text = (pathlib.Path(self.folder) / "sw.js").read_text()
        return "orvantel-" + text.split('const version = "')[1].split('"')[0]

    def test_the_blocked_module_is_said_in_the_page(self):
        self.driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*.wasm"]})
        try:
            browser.open_page(self.driver, self.address, "pt-BR")
            self.assert_cannot_load()
        finally:
            self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
            self.driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": False})

    def test_offline_it_still_calculates_and_a_new_build_replaces_the_old(self):
        browser.open_page(self.driver, self.address, "pt-BR")
        self.wait_for_cache([self.version()])
        self.set_offline(True)
        browser.open_page(self.driver, self.address, "pt-BR")
        self.assertEqual(self.calculate("2", "3", "1", "1", "2"), "4X² + 12X.Y + 9Y²")
        self.set_offline(False)
        self.assert_no_policy_violation()

        # A new build: one file changes, and so does the worker's version.
        page = pathlib.Path(self.folder) / "index.html"
        page.write_text(page.read_text().replace("<title>Orvantel</title>", "<title>Orvantel 2</title>"))
        old = self.version()
        subprocess.run(["node", str(STAMP_WORKER), self.folder], check=True, stdout=subprocess.DEVNULL)
        self.assertNotEqual(self.version(), old)
        browser.open_page(self.driver, self.address, "pt-BR")  # finds the new worker
        self.wait_for_cache([self.version()])
        browser.open_page(self.driver, self.address, "pt-BR")
        self.assertEqual(self.driver.title, "Orvantel 2")


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    browser.run_tests("page anywhere tests")
