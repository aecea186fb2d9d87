#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The page under the reader's text settings, in one engine, in a visible window
(the zoom keys are real key presses, from xdotool): WCAG 1.4.12's text spacing,
a 20 px minimum font size (Chromium, Firefox), Firefox's zoom of the text
alone, and a zoom to 300 % and back after loading. Every four-character
coefficient shows whole and on its letter's baseline, no text is cut, and where
the designed boxes cannot hold the text the form grows by one factor.

Usage: text_settings_test.py SITE_FOLDER [chromium|firefox|webkit]
"""

import time
import unittest

import browser
import designed_form
from kit import pixels

SITE = None
ENGINE = None
SERVER = None
COEFFICIENTS = [("eda", "Label2"), ("edb", "Label3")]
# WCAG 1.4.12's spacing, as its test bookmarklets apply it: above the page's own rules.
TEXT_SPACING_JS = """
    const sheet = new CSSStyleSheet();
    sheet.replaceSync('* { line-height: 1.5 !important; letter-spacing: 0.12em !important;'
                      + ' word-spacing: 0.16em !important } p { margin-bottom: 2em !important }');
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];"""
# Whether the control's text lies within its box (half a pixel for rounding).
TEXT_INSIDE_JS = browser.element_js("""
    const range = document.createRange();
    range.selectNodeContents(el);
    const text = range.getBoundingClientRect(), box = el.getBoundingClientRect();
    return text.left >= box.left - 0.5 && text.right <= box.right + 0.5
        && text.top >= box.top - 0.5 && text.bottom <= box.bottom + 0.5;""")
# Whether the field shows the text whole: nothing to scroll either way.
SHOWS_WHOLE_JS = browser.element_js("""
    el.value = arguments[1];
    el.scrollLeft = 0;
    return el.scrollWidth <= el.clientWidth && el.scrollHeight <= el.clientHeight;""")


def setUpModule():
    global SERVER
    SERVER = browser.Server(SITE)
    unittest.addModuleCleanup(SERVER.stop)


def settled(b):
    """Waits for the page's fit after a change of the text (it runs in the next frame)."""
    time.sleep(0.3)
    b.run("return new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))")


class Reader(browser.ReaderCase):
    visible = True

    def setUp(self):
        self.b.open(SERVER.address + "index.html")

    def assert_coefficients_whole_on_the_baseline(self, device_pixels=1):
        # The button takes the focus, so no caret's stroke reads as a digit's.
        self.b.focus("btncalc")
        for text in ["9999", "-999", "0000"]:
            for field, letter in COEFFICIENTS:
                with self.subTest(field, text=text):
                    self.assertTrue(self.b.run(SHOWS_WHOLE_JS, field, text))
                    # The field and its letter in the middle of the view, clear of the
                    # scroll bars (a grown or zoomed form may not fit the window).
                    self.b.run(browser.element_js(
                        "el.scrollIntoView({block: 'center', inline: 'center'})"), field)
                    gap = pixels.baseline_gap(self.b, field, letter) * pixels.of_page(self.b).scale
                    self.assertLessEqual(gap, device_pixels)

    def assert_no_text_cut_and_the_forms_shape_kept(self):
        """Every field shows its longest text whole, Calcular's and Resultado's
        texts lie within their boxes, and every box is the designed one grown
        by one factor, so the formula keeps its shape and its gaps."""
        for field in ["edxa", "edxb", "edxp"]:
            with self.subTest(field):
                self.assertTrue(self.b.run(SHOWS_WHOLE_JS, field, "88"))
        for control in ["btncalc", "Label6"]:
            with self.subTest(control):
                self.assertTrue(self.b.run(TEXT_INSIDE_JS, control))
        boxes = self.b.run(browser.FORM_BOXES_JS)
        expected = designed_form.boxes()
        factor = boxes["Form1"][2] / expected["Form1"][2]
        self.assertGreaterEqual(factor, 1)
        for control, place in expected.items():
            with self.subTest(control, factor=factor):
                for got, designed in zip(boxes[control], place):
                    self.assertAlmostEqual(got, designed * factor, delta=0.5)
        return factor


class TextSpacing(Reader):
    def test_the_coefficients_stay_whole_on_the_baseline_and_no_text_is_cut(self):
        self.b.run(TEXT_SPACING_JS)
        settled(self.b)
        self.assert_coefficients_whole_on_the_baseline()
        self.assert_no_text_cut_and_the_forms_shape_kept()


class MinimumFontSize(Reader):
    setting = {"minimum_font_size": 20}

    def test_the_form_grows_so_the_coefficients_and_every_text_stay_whole(self):
        self.assert_coefficients_whole_on_the_baseline()
        # Resultado's 11 px rises to 20 px: the form cannot keep its size.
        self.assertGreater(self.assert_no_text_cut_and_the_forms_shape_kept(), 1.5)


class TextZoomOnly(Reader):
    setting = {"text_zoom_only": True}

    def test_six_steps_of_text_zoom_grow_the_form_and_keep_every_text_whole(self):
        self.b.press(*["ctrl+equal"] * 6)
        settled(self.b)
        self.assert_coefficients_whole_on_the_baseline()
        self.assertGreater(self.assert_no_text_cut_and_the_forms_shape_kept(), 1)
        self.b.press("ctrl+0")
        settled(self.b)
        self.assertEqual(self.assert_no_text_cut_and_the_forms_shape_kept(), 1)


class Zoom(Reader):
    def zoom(self):
        """The zoom, as the page's width in CSS px against the window's (WebKit
        keeps the pixel ratio at 1 as it zooms)."""
        return self.b.run("return devicePixelRatio") if ENGINE != "webkit" else self.b.run(
            "return arguments[0] / innerWidth", self.width)

    def test_at_300_percent_after_loading_and_back_the_digits_stay_on_the_baseline(self):
        self.width = self.b.run("return innerWidth")
        for _ in range(16):
            if self.zoom() > 2.99:
                break
            self.b.press("ctrl+equal")
        self.assertAlmostEqual(self.zoom(), 3, delta=0.02)
        settled(self.b)
        self.assert_coefficients_whole_on_the_baseline()
        self.b.press("ctrl+0")
        settled(self.b)
        self.assertAlmostEqual(self.zoom(), 1, delta=0.01)
        self.assert_coefficients_whole_on_the_baseline()
        self.assertEqual(self.assert_no_text_cut_and_the_forms_shape_kept(), 1)


if __name__ == "__main__":
    SITE, ENGINE = browser.engine_from_arguments()
    browser.run_tests(f"page text-setting tests in {ENGINE}")
