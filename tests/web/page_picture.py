#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""Draws the page after a calculation typed with real keys, for the README.

Usage: page_picture.py SITE_FOLDER OUTPUT_PNG [phone] [a b xa xb p]
The five numbers default to 2 3 1 1 2, (2X + 3Y)² expanded. With "phone", the
top of a 360 CSS px wide phone screen at pixel ratio 2.
"""

import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browser


def main(site, output, a="2", b="3", xa="1", xb="1", p="2", screen="desktop"):
    with browser.serve(site) as address, browser.chromium(width=640, height=400) as driver:
        if screen == "phone":
            driver.execute_cdp_cmd(
                "Emulation.setDeviceMetricsOverride",
                {"width": 360, "height": 220, "deviceScaleFactor": 2, "mobile": True},
            )
        browser.open_page(driver, address, "pt-BR")
        # From a, walking with Enter: the coefficients keep their caret after
        # the 1, which Backspace deletes; the exponents' 1 is selected, and
        # typing replaces it. The last Enter presses the button.
        ActionChains(driver).send_keys(
            Keys.BACKSPACE, a, Keys.ENTER, xa, Keys.ENTER, Keys.BACKSPACE, b,
            Keys.ENTER, xb, Keys.ENTER, p, Keys.ENTER, Keys.ENTER,
        ).perform()
        if screen == "phone":
            driver.save_screenshot(output)
        else:
            driver.find_element(By.ID, "Form1").screenshot(output)


if __name__ == "__main__":
    arguments = sys.argv[1:]
    screen = "desktop"
    if len(arguments) > 2 and arguments[2] == "phone":
        screen = arguments.pop(2)
    if len(arguments) not in (2, 7):
        sys.exit(__doc__)
    main(*arguments, screen=screen)
