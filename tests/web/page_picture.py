#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""Draws the page after expanding (2X + 3Y)², typed with real keys, for the README.

Usage: page_picture.py SITE_FOLDER OUTPUT_PNG [phone]
With "phone", the top of a 360 CSS px wide phone screen at pixel ratio 2.
"""

import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browser


def main(site, output, screen="desktop"):
    with browser.serve(site) as address, browser.chromium(width=640, height=400) as driver:
        if screen == "phone":
            driver.execute_cdp_cmd(
                "Emulation.setDeviceMetricsOverride",
                {"width": 360, "height": 220, "deviceScaleFactor": 2, "mobile": True},
            )
        browser.open_page(driver, address, "pt-BR")
        # From a: replace its 1, then walk with Enter, replacing b and p.
        ActionChains(driver).send_keys(
            Keys.BACKSPACE, "2", Keys.ENTER, Keys.ENTER, Keys.BACKSPACE, "3",
            Keys.ENTER, Keys.ENTER, "2", Keys.ENTER, Keys.ENTER,
        ).perform()
        if screen == "phone":
            driver.save_screenshot(output)
        else:
            driver.find_element(By.ID, "Form1").screenshot(output)


if __name__ == "__main__":
    main(*sys.argv[1:])
