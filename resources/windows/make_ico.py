#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""Draws the Windows icon from the SVG: one image for each size Windows shows
an icon at, each rendered at its own size by rsvg-convert (librsvg2-bin).
  make_ico.py ICON.svg OUTPUT.ico SIZE...
Sizes below 256 are stored as 32-bit bitmaps with their AND mask, which every
Windows version reads; 256 as PNG, as Windows Vista and later read it. The file
depends on the SVG and librsvg alone: the same bytes on every build."""

import struct
import subprocess
import sys
import zlib


def render(svg, size):
    return subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), svg],
                          check=True, capture_output=True).stdout


def rgba_rows(png):
    """The rows of an 8-bit RGBA, non-interlaced PNG (what rsvg-convert writes)."""
    if png[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at, data, header = 8, b"", None
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        body = png[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            data += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        raise ValueError(f"PNG of depth {depth}, colour type {colour}, interlace {interlace}")
    raw = zlib.decompress(data)
    stride = 4 * width
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = row[x - 4] if x >= 4 else 0
            up = previous[x]
            corner = previous[x - 4] if x >= 4 else 0
            if kind == 1:
                row[x] = (row[x] + left) & 0xFF
            elif kind == 2:
                row[x] = (row[x] + up) & 0xFF
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                              (abs(guess - corner), 2, corner))[2]
                row[x] = (row[x] + nearest) & 0xFF
        rows.append(bytes(row))
        previous = row
    return width, height, rows


def bitmap(png):
    """The icon image as a DIB: header, BGRA rows bottom up, then the AND mask
    (set where the image is fully transparent), rows padded to 32 bits."""
    width, height, rows = rgba_rows(png)
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes(row[x + i] for x in range(0, len(row), 4) for i in (2, 1, 0, 3))
                      for row in reversed(rows))
    mask_stride = (width + 31) // 32 * 4
    mask = b""
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x in range(width):
            if row[4 * x + 3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    return header + pixels + mask


def main():
    svg, output, sizes = sys.argv[1], sys.argv[2], [int(s) for s in sys.argv[3:]]
    images = [render(svg, size) if size >= 256 else bitmap(render(svg, size)) for size in sizes]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(sizes, images):
        # A width or height of 0 means 256.
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image),
                                 offset)
        offset += len(image)
    with open(output, "wb") as ico:
        ico.write(directory + b"".join(images))


if __name__ == "__main__":
    main()
