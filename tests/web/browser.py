# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The built page served on localhost and a headless Chromium that WebDriver drives.

Debian's chromium, chromedriver and python3-selenium; the server is Python's own
http.server on an ephemeral port of 127.0.0.1, serving the built folder only.
"""

import contextlib
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait


def find_program(setting, *names):
    """The program named by an environment setting, or the first of names on the PATH."""
    for candidate in filter(None, [os.environ.get(setting), *names]):
        path = shutil.which(candidate)
        if path:
            return path
    raise SystemExit(f"none of {names} found; set {setting}")


@contextlib.contextmanager
def serve(folder):
    """Serves folder on localhost; yields the base address, ending in "/"."""
    server = subprocess.Popen(
        [sys.executable, "-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "-d", folder],
        stdout=subprocess.PIPE,
        stderr=subprocess.DEVNULL,
        text=True,
    )
    try:
        # "Serving HTTP on 127.0.0.1 port 41234 (http://127.0.0.1:41234/) ..."
        banner = server.stdout.readline()
        port = int(banner.split(" port ")[1].split()[0])
        yield f"http://127.0.0.1:{port}/"
    finally:
        server.terminate()
        server.wait()


@contextlib.contextmanager
def chromium(width=480, height=320):
    """A headless Chromium with a new empty profile and its performance log on."""
    profile = tempfile.mkdtemp(prefix="orvantel-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = find_program("CHROMIUM", "chromium", "chromium-browser")
    flags = [
        "--headless",
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        # Without these Chromium keeps calling home, which a closed network refuses.
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        f"--user-data-dir={profile}",
        f"--window-size={width},{height}",
    ]
    # Chromium will not start as root with its sandbox; users are not root.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags.append("--no-sandbox")
    for flag in flags:
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
    service = Service(find_program("CHROMEDRIVER", "chromedriver"))
    driver = webdriver.Chrome(service=service, options=options)
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def serve_and_drive(folder):
    """For a test module's setup: the served folder's address and a Chromium,
    both ended when the module's tests are done."""
    server = serve(folder)
    address = server.__enter__()
    unittest.addModuleCleanup(server.__exit__, None, None, None)
    session = chromium()
    driver = session.__enter__()
    unittest.addModuleCleanup(session.__exit__, None, None, None)
    return address, driver


def open_page(driver, address, locale, page="index.html"):
    """Loads the page in the given locale and waits until its module is ready."""
    # An override must be cleared before another one is set.
    driver.execute_cdp_cmd("Emulation.setLocaleOverride", {})
    driver.execute_cdp_cmd("Emulation.setLocaleOverride", {"locale": locale})
    driver.get(address + page)
    wait_until_started(driver)


def wait_until_started(driver):
    """Waits until the page has its module, or has said that it cannot load it."""
    WebDriverWait(driver, 10).until(
        lambda d: d.execute_script("return !document.getElementById('Form1').ariaBusy")
    )


def policy_violations(driver):
    """What the browser's console said about the page's Content-Security-Policy."""
    return [
        entry["message"]
        for entry in driver.get_log("browser")
        if "Content Security Policy" in entry["message"] or "Content-Security-Policy" in entry["message"]
    ]


class Summary(unittest.TextTestResult):
    """Closes with the plain "N passed, N failed" line."""

    def stopTestRun(self):
        super().stopTestRun()
        failed = len(self.failures) + len(self.errors)
        self.stream.writeln(f"{self.testsRun - failed} passed, {failed} failed")


def run_tests(label):
    """Runs the tests of the program started, says how long they took, and exits."""
    started = time.monotonic()
    program = unittest.main(
        testRunner=unittest.TextTestRunner(resultclass=Summary, verbosity=2), exit=False
    )
    print(f"{label}: {time.monotonic() - started:.1f} s")
    sys.exit(0 if program.result.wasSuccessful() else 1)
