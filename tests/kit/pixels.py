# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""What the screen or the page shows, in grey levels, and where its dark (text)
pixels lie: a part of an X screen grabbed with xwd and ImageMagick, or a browser
engine's picture of the page (read with Debian's python3-pil).

A Picture is addressed in the caller's units: screen pixels for an X screen,
CSS px for a page, whose picture is in device pixels (`scale` of them a CSS px).
Rows and ink positions it gives back are in its own pixels."""

import io
import subprocess

# The grey level (0 to 255) below which a pixel is ink. Text is drawn black on
# white or light grey: below 96 lie its solid strokes, not the grey of its
# smoothed edges, whose extent differs between renderers and would move the
# lowest row of a glyph by one.
DARK = 96


class Picture:
    """Grey levels, one byte a pixel, row by row; (left, top) is where the first
    pixel lies in the caller's units."""

    def __init__(self, width, height, grey, left=0, top=0, scale=1, dark=DARK):
        if len(grey) != width * height:
            raise ValueError(f"{len(grey)} grey bytes for {width}×{height}")
        self.width, self.height, self.grey = width, height, grey
        self.left, self.top, self.scale, self.dark_below = left, top, scale, dark

    def box(self, rect):
        """rect = [x, y, width, height] in the caller's units, as the picture's
        own pixels (left, top, right, bottom), held within the picture."""
        x, y, width, height = rect
        s = self.scale
        return (max(round((x - self.left) * s), 0), max(round((y - self.top) * s), 0),
                min(round((x + width - self.left) * s), self.width),
                min(round((y + height - self.top) * s), self.height))

    def level(self, px, py):
        """The grey level of the picture's own pixel (px, py)."""
        return self.grey[py * self.width + px]

    def at(self, x, y):
        """The grey level at (x, y) in the caller's units."""
        return self.level(round((x - self.left) * self.scale), round((y - self.top) * self.scale))

    def levels(self, rect):
        left, top, right, bottom = self.box(rect)
        return [self.level(px, py) for py in range(top, bottom) for px in range(left, right)]

    def darkest(self, *rect):
        return min(self.levels(rect))

    def ink(self, rect):
        """The ink pixels (x, y) inside rect, in the caller's units when the
        scale is 1."""
        left, top, right, bottom = self.box(rect)
        return [(px + round(self.left * self.scale), py + round(self.top * self.scale))
                for py in range(top, bottom) for px in range(left, right)
                if self.level(px, py) < self.dark_below]

    def dark_rows(self, *rect):
        """The rows, in the picture's pixels, that hold ink inside rect."""
        return sorted({y for _, y in self.ink(rect)})

    def lowest_ink_row(self, rect):
        """The lowest row of rect holding ink, or None: where a line of digits or
        capitals sits, its baseline."""
        rows = self.dark_rows(*rect)
        return rows[-1] if rows else None


def grab(env, rect):
    """The rectangle [left, top, width, height] of the X screen of env's DISPLAY."""
    left, top, width, height = rect
    shot = subprocess.run(["xwd", "-root", "-silent"], env=env, check=True,
                          capture_output=True).stdout
    grey = subprocess.run(["convert", "xwd:-", "-crop", f"{width}x{height}+{left}+{top}",
                           "+repage", "-colorspace", "Gray", "-depth", "8", "gray:-"],
                          input=shot, check=True, capture_output=True).stdout
    return Picture(width, height, grey, left, top)


def of_page(browser):
    """What the page has drawn once a frame or two has gone by since the last
    step, addressed in CSS px of the viewport."""
    from PIL import Image  # only the page's pictures need it

    browser.run("return new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))")
    image = Image.open(io.BytesIO(browser.png())).convert("L")
    scale = image.width / browser.run("return window.innerWidth")
    return Picture(image.width, image.height, image.tobytes(), scale=scale)


def baseline_gap(browser, coefficient, letter):
    """How far apart, in CSS px, the lowest dark rows of a coefficient's digits and
    of its letter are: the two stand on one baseline when the gap is 0. Digits and
    the letters X and Y have no descender, so their lowest row is the baseline."""
    picture = of_page(browser)
    digit = picture.lowest_ink_row(browser.box(coefficient))
    symbol = picture.lowest_ink_row(browser.box(letter))
    assert digit is not None and symbol is not None, (coefficient, letter)
    return abs(digit - symbol) / picture.scale


def changed_around(before, after, x, y, width, height, band=4):
    """How many pixels changed in a band just outside the box, where a focus
    ring is drawn and the field's text and caret are not."""
    outer = before.box((x - band, y - band, width + 2 * band, height + 2 * band))
    inner = before.box((x, y, width, height))
    changed = 0
    for py in range(outer[1], outer[3]):
        for px in range(outer[0], outer[2]):
            if inner[0] <= px < inner[2] and inner[1] <= py < inner[3]:
                continue
            if abs(before.level(px, py) - after.level(px, py)) > 24:
                changed += 1
    return changed


def focus_ring_change(browser, control, step):
    """How many pixels around the control change when step() runs: a focus ring
    drawn, or taken away, by what step does to the focus."""
    before = of_page(browser)
    step()
    after = of_page(browser)
    return changed_around(before, after, *browser.box(control))
