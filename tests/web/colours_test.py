#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The page under the reader's colours, in one engine: the dark scheme (every
engine) and forced colours, a contrast theme (Chromium and Firefox; WebKit has
none). axe-core's colour-contrast rule judges the texts, from the copy that
Lighthouse brings (cd tests/web/lighthouse && npm ci).

Usage: colours_test.py SITE_FOLDER [chromium|firefox|webkit]
"""

import pathlib
import shutil
import tempfile
import unittest

import browser
import designed_form
from browser import Keys
from kit import pixels

SITE = None
ENGINE = None
SERVER = None
AXE = pathlib.Path(__file__).resolve().parent / "lighthouse" / "node_modules" / "axe-core" / "axe.min.js"
# axe-core's colour-contrast rule on the page as it is: each violation's
# element and what axe says of it.
CONTRAST_JS = """
    return axe.run(document, {runOnly: {type: 'rule', values: ['color-contrast']}}).then(
        (r) => r.violations.flatMap((v) => v.nodes.map((n) => n.target.join(' ') + ': ' + n.failureSummary)));"""
# The colours of a control's background behind it (the first box up its
# ancestors that paints one), its border and its focus ring, as [r, g, b].
COLOURS_JS = browser.element_js("""
    const rgb = (text) => text.match(/[\\d.]+/g).slice(0, 3).map(Number);
    let behind = el.parentElement;
    while (getComputedStyle(behind).backgroundColor.endsWith(', 0)')) behind = behind.parentElement;
    el.focus();
    const style = getComputedStyle(el);
    return {behind: rgb(getComputedStyle(behind).backgroundColor), border: rgb(style.borderTopColor),
            ring: rgb(style.outlineColor), face: rgb(style.backgroundColor)};""")


def setUpModule():
    global SERVER
    SERVER = browser.Server(SITE)
    unittest.addModuleCleanup(SERVER.stop)


def luminance(rgb):
    def channel(value):
        value /= 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4

    r, g, b = map(channel, rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(one, other):
    lighter, darker = sorted([luminance(one), luminance(other)], reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


class Reader(browser.ReaderCase):
    def open_box(self):
        self.b.run("document.getElementById('edxp').value = ''")
        self.b.click("btncalc")
        self.assertTrue(self.b.run("return document.getElementById('errorBox').open"))


class Dark(Reader):
    setting = {"dark": True}

    def setUp(self):
        self.b.viewport(480, 320)
        self.b.open(SERVER.address + "index.html")

    def test_the_form_keeps_its_shape_in_light_text_on_a_dark_face(self):
        expected = designed_form.boxes()
        boxes = self.b.run(browser.FORM_BOXES_JS)
        self.assertEqual({name: [round(v, 2) for v in box] for name, box in boxes.items()}, expected)
        colours = self.b.run(COLOURS_JS, "eda")
        self.assertLess(luminance(colours["behind"]), 0.05)
        text = self.b.run("return getComputedStyle(document.getElementById('Form1')).color")
        self.assertGreater(luminance([float(v) for v in text[4:-1].split(",")]), 0.6)

    def test_every_text_passes_axes_colour_contrast_rule(self):
        self.assertTrue(AXE.exists(), f"{AXE}: run npm ci in tests/web/lighthouse")
        axe = AXE.read_text()
        folder = tempfile.mkdtemp(prefix="orvantel-site-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        shutil.copytree(SITE, folder, dirs_exist_ok=True)
        (pathlib.Path(folder) / "orvantel_module.wasm").unlink()
        broken = browser.Server(folder)
        self.addCleanup(broken.stop)

        def calculated():
            self.b.click("btncalc")

        def failed_to_load():
            self.b.open(broken.address + "index.html")

        for state, reach in [("calculated", calculated), ("the error box", self.open_box),
                             ("the module failed to load", failed_to_load)]:
            with self.subTest(state):
                self.b.open(SERVER.address + "index.html")
                reach()
                self.assertEqual(self.b.run(axe + CONTRAST_JS), [])

    def test_borders_and_focus_rings_stand_out_three_to_one(self):
        for control in ["eda", "edxp", "edres", "btncalc"]:
            with self.subTest(control):
                colours = self.b.run(COLOURS_JS, control)
                self.assertGreaterEqual(contrast(colours["ring"], colours["behind"]), 3)
                if control in ("edres", "btncalc"):
                    self.assertGreaterEqual(contrast(colours["border"], colours["behind"]), 3)
                    self.assertGreaterEqual(contrast(colours["border"], colours["face"]), 3)


class ForcedColours(Reader):
    setting = {"forced_colors": True}

    def setUp(self):
        self.b.viewport(480, 320)
        self.b.open(SERVER.address + "index.html")

    def differing(self, picture, box, colour):
        """How many device pixels of the box differ from colour (0 to 255) by more than a little."""
        return sum(1 for value in picture.levels(box) if abs(value - colour) > 48)

    def test_the_stop_sign_stands_out_of_the_box(self):
        self.open_box()
        picture = pixels.of_page(self.b)
        x, y, width, height = self.b.box("errorText")
        face = picture.at(x - 4, y - 4)
        # The sign's 32 px square, left of the text.
        sign = self.b.run("const r = document.querySelector('#errorBox .stop').getBoundingClientRect();"
                          "return [r.x, r.y, r.width, r.height]")
        self.assertEqual(sign[2:], [32, 32])
        self.assertGreater(self.differing(picture, sign, face), 32 * 32 / 2)

    def test_the_result_fields_border_and_a_fields_focus_ring_are_drawn(self):
        picture = pixels.of_page(self.b)
        x, y, width, height = self.b.box("edres")
        inside = picture.at(x + width / 2, y + 2)
        # The border's top edge, one row of the field's width.
        self.assertGreater(self.differing(picture, (x + 4, y, width - 8, 1), inside), (width - 8) / 2)
        # The keyboard brings the focus to a and takes it on, as a reader's Tab
        # does: the ring of a focus given by a script alone is the engine's
        # choice (Chromium 150 draws none).
        self.b.focus("edxa")
        self.b.chord(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.b.focused(), "eda")
        self.assertGreater(pixels.focus_ring_change(self.b, "eda", lambda: self.b.keys(Keys.TAB)), 20)


if __name__ == "__main__":
    SITE, ENGINE = browser.engine_from_arguments()
    browser.run_tests(f"page colour tests in {ENGINE}")
