#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""Draws the page after (2X + 3Y)² in Chromium, Firefox and WebKit, side by side,
each under its name, to compare their look.

Usage: engine_pictures.py SITE_FOLDER OUTPUT_PNG
"""

import io
import sys

from PIL import Image, ImageDraw

import browser
from browser import Keys


def picture(engine, address):
    started = browser.start(engine)
    try:
        started.viewport(480, 320)
        started.open(address + "index.html", "pt-BR")
        # From a, walking with Enter; the last Enter presses the button.
        started.keys(Keys.BACKSPACE, "2", Keys.ENTER, "1", Keys.ENTER, Keys.BACKSPACE, "3",
                     Keys.ENTER, "1", Keys.ENTER, "2", Keys.ENTER, Keys.ENTER)
        started.run("return new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))")
        x, y, width, height = started.box("Form1")
        return Image.open(io.BytesIO(started.png())).crop(
            (round(x) - 8, round(y) - 8, round(x + width) + 8, round(y + height) + 8))
    finally:
        started.close()


def main(site, output):
    with browser.serve(site) as address:
        pictures = [(engine, picture(engine, address)) for engine in browser.ENGINES]
    width = sum(p.width for _, p in pictures)
    height = max(p.height for _, p in pictures) + 20
    sheet = Image.new("RGB", (width, height), "#f0f0f0")
    draw = ImageDraw.Draw(sheet)
    left = 0
    for engine, shot in pictures:
        draw.text((left + 8, 4), engine, fill="#000")
        sheet.paste(shot, (left, 20))
        left += shot.width
    sheet.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
