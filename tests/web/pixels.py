# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""What the page draws, read from an engine's picture of it (Debian's python3-pil).

Boxes are in CSS px, as the page measures them; the picture is in device
pixels, and these helpers scale between the two.
"""

import io

from PIL import Image

DARK = 128  # a pixel darker than this (0 to 255) belongs to a text


class Picture:
    def __init__(self, browser):
        # What the page has drawn once a frame or two has gone by since the last step.
        browser.run("return new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))")
        self.image = Image.open(io.BytesIO(browser.png())).convert("L")
        self.scale = self.image.width / browser.run("return window.innerWidth")

    def region(self, x, y, width, height):
        s = self.scale
        box = (round(x * s), round(y * s), round((x + width) * s), round((y + height) * s))
        return self.image.crop(box), box

    def darkest(self, x, y, width, height):
        return self.region(x, y, width, height)[0].getextrema()[0]

    def dark_rows(self, x, y, width, height):
        """The picture's rows, in device pixels, that hold a dark pixel in the box."""
        part, (_, top, _, _) = self.region(x, y, width, height)
        return [top + row for row in range(part.height)
                if min(part.crop((0, row, part.width, row + 1)).getdata()) < DARK]


def baseline_gap(browser, coefficient, letter):
    """How far apart, in CSS px, the lowest dark rows of a coefficient's digits and
    of its letter are: the two stand on one baseline when the gap is 0. Digits and
    the letters X and Y have no descender, so their lowest row is the baseline."""
    picture = Picture(browser)
    digit = picture.dark_rows(*browser.box(coefficient))
    symbol = picture.dark_rows(*browser.box(letter))
    assert digit and symbol, (coefficient, letter)
    return abs(digit[-1] - symbol[-1]) / picture.scale


def changed_around(before, after, x, y, width, height, band=4):
    """How many device pixels changed in a band just outside the box, where a
    focus ring is drawn and the field's text and caret are not."""
    s = before.scale
    left, top = round((x - band) * s), round((y - band) * s)
    right, bottom = round((x + width + band) * s), round((y + height + band) * s)
    inner = (round(x * s), round(y * s), round((x + width) * s), round((y + height) * s))
    changed = 0
    for py in range(max(top, 0), bottom):
        for px in range(max(left, 0), right):
            if inner[0] <= px < inner[2] and inner[1] <= py < inner[3]:
                continue
            if abs(before.image.getpixel((px, py)) - after.image.getpixel((px, py))) > 24:
                changed += 1
    return changed
