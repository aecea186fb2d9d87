#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""Draws the page after a calculation typed with real keys, for the README.

Usage: page_picture.py SITE_FOLDER OUTPUT_PNG [phone] [dark] [a b xa xb p]
The five numbers default to 2 3 1 1 2, (2X + 3Y)² expanded. With "phone", the
top of a 360 CSS px wide phone screen at pixel ratio 2; with "dark", under the
reader's dark colour scheme.
"""

import sys

from selenium.webdriver.common.by import By

import browser
from browser import Keys


def main(site, output, a="2", b="3", xa="1", xb="1", p="2", screen="desktop", dark=False):
    with browser.serve(site) as address:
        chromium = browser.start("chromium", dark=True) if dark else browser.start("chromium")
        try:
            if screen == "phone":
                chromium.viewport(360, 220, scale=2, mobile=True)
            else:
                chromium.viewport(640, 400)
            chromium.open(address + "index.html", "pt-BR")
            # From a, walking with Enter: the coefficients keep their caret after
            # the 1, which Backspace deletes; the exponents' 1 is selected, and
            # typing replaces it. The last Enter presses the button.
            chromium.keys(
                Keys.BACKSPACE, a, Keys.ENTER, xa, Keys.ENTER, Keys.BACKSPACE, b,
                Keys.ENTER, xb, Keys.ENTER, p, Keys.ENTER, Keys.ENTER,
            )
            if screen == "phone":
                chromium.driver.save_screenshot(output)
            else:
                chromium.driver.find_element(By.ID, "Form1").screenshot(output)
        finally:
            chromium.close()


if __name__ == "__main__":
    arguments = sys.argv[1:]
    screen = "desktop"
    if len(arguments) > 2 and arguments[2] == "phone":
        screen = arguments.pop(2)
    dark = len(arguments) > 2 and arguments[2] == "dark"
    if dark:
        arguments.pop(2)
    if len(arguments) not in (2, 7):
        sys.exit(__doc__)
    main(*arguments, screen=screen, dark=dark)
