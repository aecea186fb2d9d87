#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The page on a phone's screen (360 × 740 at pixel ratio 3, and widths 320 to
430), taps, and text as on-screen keyboards send it, in one engine. Chromium
emulates a phone whole (touch, the pixel ratio); Firefox takes the screen's size,
the ratio and touch; WebKit draws the page in a frame of the phone's width, at
its own pixel ratio, without touch.

Usage: phone_test.py SITE_FOLDER [chromium|firefox|webkit]  (build/web/web/site)
"""

import unittest

import browser
import designed_form
from kit import pixels

SITE = None
ENGINE = None
SERVER = None
BROWSER = None
FIELDS = ["eda", "edxa", "edb", "edxb", "edxp"]
TARGETS = FIELDS + ["btncalc"]
WIDTHS = [320, 360, 390, 430]


def setUpModule():
    global SERVER, BROWSER
    SERVER = browser.Server(SITE)
    unittest.addModuleCleanup(SERVER.stop)
    BROWSER = browser.module_browser(ENGINE)


def phone(width, height=740):
    BROWSER.viewport(width, height, scale=3, mobile=True)
    BROWSER.open(SERVER.address + "index.html", "pt-BR")


class Phone(unittest.TestCase):
    def setUp(self):
        self.b = BROWSER
        phone(360)

    def needs(self, step):
        if not self.b.can(step):
            self.skipTest(f"{self.b.name}: {self.b.cannot[step]}")

    def test_taps_reach_the_fields_and_the_button(self):
        self.needs("touch")
        self.b.tap("edxp")
        self.assertEqual(self.b.focused(), "edxp")
        self.b.tap("btncalc")
        self.assertEqual(self.b.value("edres"), "X + Y")

    def test_keyboard_text_keeps_what_passes_and_takes_back_the_rest(self):
        self.needs("input method")
        cdp = self.b.cdp

        def insert(text):
            cdp("Input.insertText", {"text": text})

        def compose(text):
            """An input method's composition of text, then its commit."""
            cdp("Input.imeSetComposition",
                {"text": text, "selectionStart": len(text), "selectionEnd": len(text)})
            cdp("Input.insertText", {"text": text})

        # What a field holding "1" has after text arrives: digits stay, other
        # characters take the whole text back, the length limit cuts.
        common = [("7", "17"), ("a", "1"), (",", "1"), ("7a", "1")]
        limits = {kind: self.b.field_max_length(kind.capitalize())
                  for kind in ["coefficient", "exponent"]}
        cases = {
            "coefficient": common + [("-", "1-"), ("234567", "1234567"[:limits["coefficient"]])],
            "exponent": common + [("-", "1"), ("234567", "1234567"[:limits["exponent"]])],
        }
        for send in [insert, compose]:
            for control in FIELDS:
                kind = "coefficient" if control in {"eda", "edb"} else "exponent"
                for text, expected in cases[kind]:
                    with self.subTest(send=send.__name__, control=control, text=text):
                        self.b.run(browser.element_js("el.value = '1'"), control)
                        self.b.tap(control)
                        self.b.run(browser.element_js(
                            "el.setSelectionRange(el.value.length, el.value.length)"), control)
                        send(text)
                        self.assertEqual(self.b.value(control), expected)

    def test_the_coefficients_ask_for_a_keyboard_with_the_sign_and_the_exponents_for_digits(self):
        # iOS's digit keypad has no "-": a and b ask for the full keyboard, whose
        # symbols hold it on every phone; the key filter keeps their rules.
        for control in FIELDS:
            with self.subTest(control):
                mode = self.b.run(browser.element_js("return el.inputMode"), control)
                self.assertEqual(mode, "text" if control in {"eda", "edb"} else "numeric")


class Layout(unittest.TestCase):
    """What a narrow screen shows, measured."""

    def measure(self, width, mobile=True):
        if mobile:
            phone(width)
        else:
            BROWSER.viewport(1024, 400)
            BROWSER.open(SERVER.address + "index.html", "pt-BR")
        return BROWSER.run(
            """
            const root = document.documentElement;
            const boxes = {};
            for (const e of document.querySelectorAll('#Form1 > *')) {
              const r = e.getBoundingClientRect();
              boxes[e.id] = [r.left, r.top, r.right, r.bottom];
            }
            const texts = [...document.querySelectorAll('#Form1 > *')].map(
              (e) => [e.id, e.tagName, parseFloat(getComputedStyle(e).fontSize)]);
            const form = document.getElementById('Form1').getBoundingClientRect();
            return {overflow: root.scrollWidth - root.clientWidth, boxes, texts,
                    formWidth: form.width, formRight: form.right};
            """
        )

    def test_narrow_screens_fit_without_sideways_scrolling_with_readable_texts_and_targets(self):
        for width in WIDTHS:
            with self.subTest(width=width):
                page = self.measure(width)
                self.assertLessEqual(page["overflow"], 0)
                self.assertLessEqual(page["formRight"], width)
                self.assertGreaterEqual(page["formWidth"], width - 16)  # fills the width
                boxes = page["boxes"]
                for control in TARGETS:
                    left, top, right, bottom = boxes[control]
                    self.assertGreaterEqual(min(right - left, bottom - top), 24, control)
                # No text under 12 px, and no field's under 16 px, where Safari
                # would zoom the page as the field takes the focus.
                for control, tag, size in page["texts"]:
                    self.assertGreaterEqual(size, 16 if tag == "INPUT" else 12, control)
                # The button's box overlaps no other box of the form (an
                # exponent's corner touches its letter's by design).
                a = boxes["btncalc"]
                for other, b in boxes.items():
                    overlap = min(a[2], b[2]) - max(a[0], b[0]), min(a[3], b[3]) - max(a[1], b[1])
                    if other != "btncalc":
                        self.assertFalse(overlap[0] > 0 and overlap[1] > 0,
                                         f"btncalc and {other} overlap by {overlap}")

    def test_every_box_is_the_one_the_form_states_for_the_phone(self):
        # The form takes the screen's width less the page's margins; each box
        # then is the designer file's phone box at that width (a height that
        # ends with its text aside), and each text the phone's size.
        for width in [320, 360, 430]:
            phone(width)
            boxes = BROWSER.run(browser.FORM_BOXES_JS)
            expected = designed_form.boxes(phone_width=boxes["Form1"][2])
            self.assertEqual(sorted(boxes), sorted(expected))
            kinds = designed_form.kinds()
            for control, place in expected.items():
                with self.subTest(width=width, control=control):
                    self.assertEqual([round(v, 2) if want is not None else None
                                      for v, want in zip(boxes[control], place)], place)
            sizes = dict((c, size) for c, _, size in self.measure(width)["texts"])
            for control, size in designed_form.pixel_sizes(phone=True).items():
                if kinds[control] != "coefficient":  # fitted to the field
                    with self.subTest(width=width, control=control):
                        self.assertEqual(sizes[control], size)

    def test_the_coefficients_digits_sit_on_the_letters_baseline(self):
        for width in [320, 430]:
            phone(width)
            for coefficient, letter in [("eda", "Label2"), ("edb", "Label3")]:
                with self.subTest(width=width, coefficient=coefficient):
                    BROWSER.focus("btncalc")  # no caret in a
                    self.assertLessEqual(pixels.baseline_gap(BROWSER, coefficient, letter), 1)

    def test_the_coefficients_keep_their_fit_when_the_page_turns_to_the_phone_layout(self):
        # A tablet turned on its side, a window narrowed: the page is not loaded again.
        if not BROWSER.can("resize"):
            self.skipTest(f"{BROWSER.name}: {BROWSER.cannot['resize']}")
        sizes = "['eda', 'edb'].map((id) => getComputedStyle(document.getElementById(id)).fontSize)"
        phone(360)
        fresh = BROWSER.run("return " + sizes)
        BROWSER.viewport(1024, 400)
        BROWSER.open(SERVER.address + "index.html", "pt-BR")
        BROWSER.viewport(360, 740, scale=3, mobile=True)
        self.assertEqual(BROWSER.run("return " + sizes), fresh)
        for coefficient, letter in [("eda", "Label2"), ("edb", "Label3")]:
            with self.subTest(coefficient=coefficient):
                BROWSER.focus("btncalc")
                self.assertLessEqual(pixels.baseline_gap(BROWSER, coefficient, letter), 1)

    def test_the_desktop_keeps_its_sizes(self):
        page = self.measure(1024, mobile=False)
        self.assertEqual(page["formWidth"], 352)
        sizes = {c: [r - l, b - t] for c, (l, t, r, b) in page["boxes"].items() if c in TARGETS}
        self.assertEqual(
            sizes,
            {"eda": [41, 26], "edxa": [25, 23], "edb": [41, 26], "edxb": [25, 23],
             "edxp": [33, 23], "btncalc": [75, 25]},
        )
        self.assertIn(["edxa", "INPUT", 11], page["texts"])


if __name__ == "__main__":
    SITE, ENGINE = browser.engine_from_arguments()
    browser.run_tests(f"phone tests in {ENGINE}")
