# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""What the screen shows, in grey levels: a part of the X screen grabbed with
xwd and ImageMagick, and where its dark (text) pixels lie."""

import subprocess

DARK = 96  # grey level below which a pixel is ink: text is black on light grey or white


class Picture:
    """A rectangle of the screen, one grey byte a pixel, row by row."""

    def __init__(self, left, top, width, height, grey):
        self.left, self.top, self.width, self.height = left, top, width, height
        self.grey = grey

    def dark(self, x, y):
        """Whether the pixel at screen coordinates (x, y) is ink."""
        return self.grey[(y - self.top) * self.width + (x - self.left)] < DARK

    def ink(self, rect):
        """The ink pixels (x, y) inside rect = [left, top, width, height], in
        screen coordinates."""
        left, top, width, height = rect
        return [(x, y) for y in range(top, top + height) for x in range(left, left + width)
                if self.dark(x, y)]


def grab(env, rect):
    """The screen's rectangle [left, top, width, height] in the X display of env."""
    left, top, width, height = rect
    shot = subprocess.run(["xwd", "-root", "-silent"], env=env, check=True,
                          capture_output=True).stdout
    grey = subprocess.run(["convert", "xwd:-", "-crop", f"{width}x{height}+{left}+{top}",
                           "+repage", "-colorspace", "Gray", "-depth", "8", "gray:-"],
                          input=shot, check=True, capture_output=True).stdout
    if len(grey) != width * height:
        raise RuntimeError(f"grabbed {len(grey)} bytes for {width}×{height}")
    return Picture(left, top, width, height, grey)


def lowest_ink_row(picture, rect):
    """The lowest row of rect holding ink, or None: where a line of digits or
    capitals sits, its baseline."""
    rows = [y for _, y in picture.ink(rect)]
    return max(rows) if rows else None
