#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The page on a desktop, typed into with real key presses, in one engine.

Usage: browser_test.py SITE_FOLDER [chromium|firefox|webkit]  (build/web/web/site)
The page is compared with the form's designer file, read by the test itself.
"""

import pathlib
import unittest

import browser
import designed_form
from browser import Keys
from cases.failure_cases import FIELDS, failure_cases
from cases.journey_cases import journey_cases
from kit import pixels
from kit.driver import CONTROL_OF, run_results

ENTRY_FIELDS = ["eda", "edxa", "edb", "edxb", "edxp"]
COEFFICIENTS = {"eda", "edb"}
# Every control a person reaches, with the name a screen reader says and its role.
ACCESSIBLE = [
    ("eda", "Coeficiente a", "textbox"),
    ("edxa", "Expoente de X", "textbox"),
    ("edb", "Coeficiente b", "textbox"),
    ("edxb", "Expoente de Y", "textbox"),
    ("edxp", "Potência p", "textbox"),
    ("btncalc", "Calcular", "button"),
    ("edres", "Resultado", "textbox"),
]
# The command's fitting rule with a canvas's measure in the field's font, as
# the page takes it, for a family the test chooses: the size it gives.
FITTED_SIZE_JS = browser.element_js("""
    const style = getComputedStyle(el);
    const context = document.createElement('canvas').getContext('2d');
    const measure = (size, text) => {
      context.font = `${style.fontWeight} ${size}px ${style.fontFamily}`;
      return context.measureText(text).width;
    };
    return createOrvantelModule().then((m) => m.fittedPixelSize(
        m.FieldKind.Coefficient, arguments[1], el.clientWidth, measure));""")
SITE = None
ENGINE = None
SERVER = None
BROWSER = None


def setUpModule():
    global SERVER, BROWSER
    SERVER = browser.Server(SITE)
    unittest.addModuleCleanup(SERVER.stop)
    BROWSER = browser.module_browser(ENGINE)


class Page(unittest.TestCase):
    locale = "pt-BR"

    def setUp(self):
        self.b = BROWSER
        self.driver = browser.PageDriver(self.b)
        self.b.viewport(480, 320)
        self.b.open(SERVER.address + "index.html", self.locale)

    def needs(self, step):
        """Skips the test where the engine cannot take the step it is about."""
        if not self.b.can(step):
            self.skipTest(f"{self.b.name}: {self.b.cannot[step]}")

    # What a person does.

    def keys(self, *keys):
        self.b.keys(*keys)

    def chord(self, modifier, key):
        self.b.chord(modifier, key)

    def click(self, control):
        self.b.click(control)

    def retype(self, control, text):
        self.driver.retype(control, text)

    def fill(self, a, b, xa, xb, p):
        for control, text in zip(["eda", "edb", "edxa", "edxb", "edxp"], [a, b, xa, xb, p]):
            self.retype(control, text)

    def paste(self, control, text):
        self.driver.paste(control, text)

    # What the page shows.

    def value(self, control):
        return self.b.value(control)

    def prop(self, control, name):
        return self.b.run(browser.element_js("return el[arguments[1]]"), control, name)

    def values(self):
        return self.b.run("return Object.fromEntries(arguments[0].map((id) => "
                          "[id, document.getElementById(id).value]))", ENTRY_FIELDS + ["edres"])

    def focused(self):
        return self.b.focused()

    def selection(self, control):
        return self.b.run(browser.element_js("return [el.selectionStart, el.selectionEnd]"), control)

    def font_size(self, control):
        return self.b.run(browser.element_js(
            "return parseFloat(getComputedStyle(el).fontSize)"), control)

    def limit(self, control):
        return self.b.field_max_length("Coefficient" if control in COEFFICIENTS else "Exponent")

    def dialog_open(self):
        return self.prop("errorBox", "open")

    def dialog_text(self):
        return self.prop("errorText", "textContent")


class Start(Page):
    def test_every_field_holds_one_the_result_is_empty_and_a_has_the_focus(self):
        self.assertEqual(self.values(), {**{c: "1" for c in ENTRY_FIELDS}, "edres": ""})
        self.assertEqual(self.focused(), "eda")
        self.assertEqual(self.selection("eda"), [1, 1])
        self.assertTrue(self.prop("edres", "readOnly"))
        self.assertEqual(self.prop("Label6", "textContent"), "Resultado")
        self.assertEqual(self.prop("btncalc", "textContent"), "Calcular")

    def test_controls_carry_the_window_names_and_the_symbols_stay_silent(self):
        for control, name, role in ACCESSIBLE:
            with self.subTest(control):
                self.assertTrue(self.b.has_accessible(control, name, role))
                self.assertTrue(self.b.run(browser.element_js(
                    "return el.getAttribute('aria-description')"), control))
        for symbol in ["Label1", "Label2", "Label3", "Label4", "Label5"]:
            with self.subTest(symbol):
                self.assertEqual(self.b.run(browser.element_js(
                    "return el.getAttribute('aria-hidden')"), symbol), "true")

    def test_nothing_loads_from_outside_the_page_folder(self):
        if self.b.can("console"):
            self.b.console_errors()  # what earlier pages said
        self.fill("2", "3", "1", "1", "2")
        self.click("btncalc")
        self.assertEqual(self.value("edres"), "4X² + 12X.Y + 9Y²")
        requested = self.b.run(
            "return [location.href, ...performance.getEntriesByType('resource').map((e) => e.name)]")
        address = SERVER.address
        # The page names its files with its build's version ("?v=...").
        loaded = {url[len(address):].split("?")[0] for url in requested if url.startswith(address)}
        self.assertTrue(
            {"index.html", "orvantel.css", "orvantel.js", "orvantel_module.js",
             "orvantel_module.wasm"} <= loaded,
            requested,
        )
        self.assertEqual([url for url in requested if not url.startswith(address)], [])
        # A resource the page's policy blocked would show here.
        if self.b.can("console"):
            self.assertEqual(self.b.console_errors(), [])


class Keyboard(Page):
    def test_each_field_takes_only_its_characters(self):
        typed = "a,. +x²-5"
        for control in ENTRY_FIELDS:
            with self.subTest(control):
                self.setUp()
                self.click(control)
                self.keys(Keys.END, typed)
                self.assertEqual(self.value(control), "1-5" if control in COEFFICIENTS else "15")

    def test_control_shortcuts_are_discarded_and_shift_insert_pastes(self):
        pastes = self.b.can("paste keys")
        if pastes:
            self.b.put_on_clipboard("7")
        for control in ENTRY_FIELDS:
            with self.subTest(control):
                self.click(control)
                self.keys(Keys.END)
                for letter in "vxzac":
                    self.chord(Keys.CONTROL, letter)
                self.assertEqual(self.value(control), "1")
                if pastes:  # WebKitGTK: no paste key (browser.WebKit.cannot)
                    self.chord(Keys.SHIFT, Keys.INSERT)
                    self.assertEqual(self.value(control), "17")

    def test_the_engines_paste_keys_and_ctrl_v_refused(self):
        # A field without the page's rules shows what the engine's keys paste:
        # Shift+Insert in Chromium and Firefox, not in WebKitGTK; Ctrl+V in all,
        # which the page's fields refuse, as the window does.
        self.assertEqual(self.b.put_on_clipboard("7"), "ok")
        self.b.run("const f = document.createElement('input'); f.id = 'plain';"
                   "f.style = 'position: fixed; left: 0; bottom: 0'; document.body.append(f)")
        for chord, pastes in [((Keys.SHIFT, Keys.INSERT), self.b.can("paste keys")),
                              ((Keys.CONTROL, "v"), True)]:
            with self.subTest(chord):
                self.b.run(browser.element_js("el.value = ''"), "plain")
                self.click("plain")
                self.chord(*chord)
                self.assertEqual(self.value("plain"), "7" if pastes else "")
        self.click("eda")
        self.keys(Keys.END)
        self.chord(Keys.CONTROL, "v")
        self.assertEqual(self.value("eda"), "1")

    def test_length_limits_bound_typing_and_pasting(self):
        for control in ENTRY_FIELDS:
            limit = self.limit(control)
            with self.subTest(control):
                self.click(control)
                self.keys(Keys.END, "234567")
                self.assertEqual(self.value(control), "1234567"[:limit])
                self.assertEqual(self.prop(control, "maxLength"), limit)
                if self.b.can("paste keys"):
                    self.paste(control, "987654")
                    self.assertEqual(self.value(control), "987654"[:limit])

    def test_only_pasting_brings_other_characters_and_the_command_judges_them(self):
        self.needs("paste keys")
        self.fill("2", "3", "1", "1", "2")
        self.click("btncalc")
        self.click("edres")
        self.chord(Keys.CONTROL, "a")
        self.chord(Keys.CONTROL, "c")  # the result line is no entry field: copying works
        self.retype("eda", "")
        self.chord(Keys.SHIFT, Keys.INSERT)
        self.assertEqual(self.value("eda"), "4X² ")
        self.click("btncalc")
        self.assertTrue(self.dialog_open())
        self.assertEqual(self.dialog_text(), "'4X² ' is not a valid floating point value.")
        self.keys(Keys.ENTER)

    def test_enter_walks_the_formula_to_the_button_and_the_next_enter_calculates(self):
        for control in ["edxa", "edb", "edxb", "edxp", "btncalc"]:
            self.keys(Keys.ENTER)
            self.assertEqual(self.focused(), control)
            if control in {"edxa", "edxb", "edxp"}:
                self.assertEqual(self.selection(control), [0, 1], control)
        self.assertEqual(self.values(), {**{c: "1" for c in ENTRY_FIELDS}, "edres": ""})
        self.keys(Keys.ENTER)
        self.assertEqual(self.value("edres"), "X + Y")
        self.assertEqual(self.focused(), "btncalc")

    def test_tab_selects_the_exponents_and_the_coefficients_keep_their_caret(self):
        self.keys(Keys.LEFT)  # a's caret before its 1
        self.keys(Keys.TAB)
        self.assertEqual((self.focused(), self.selection("edxa")), ("edxa", [0, 1]))
        self.chord(Keys.SHIFT, Keys.TAB)
        self.assertEqual((self.focused(), self.selection("eda")), ("eda", [0, 0]))
        self.keys(Keys.TAB, Keys.TAB)
        self.assertEqual((self.focused(), self.selection("edb")), ("edb", [1, 1]))
        for control in ["edxb", "edxp", "btncalc", "edres"]:
            self.keys(Keys.TAB)
            self.assertEqual(self.focused(), control)

    def test_a_click_places_the_coefficients_caret(self):
        # From an exponent and from the other coefficient, whose own caret is kept.
        for before in ["edxa", "edb"]:
            with self.subTest(before):
                self.setUp()
                self.click(before)
                self.click("eda")  # its middle, left of the right-aligned 1
                self.assertEqual(self.selection("eda"), [0, 0])
                self.keys("2")
                self.assertEqual(self.value("eda"), "21")

    def test_a_whole_formula_typed_with_enter_between_the_fields(self):
        # a keeps its caret (after the 1), the exponents are replaced as they are entered.
        self.keys(Keys.BACKSPACE, "2", Keys.ENTER, "3", Keys.ENTER, Keys.BACKSPACE, "-1",
                  Keys.ENTER, "2", Keys.ENTER, "4", Keys.ENTER, Keys.ENTER)
        self.assertEqual(
            [self.value(c) for c in ENTRY_FIELDS], ["2", "3", "-1", "2", "4"]
        )
        self.assertEqual(
            self.value("edres"), "16X^12 - 32X^9.Y² + 24X^6.Y^4 - 8X³.Y^6 + Y^8"
        )


class Results(Page):
    def test_each_journey_case_gives_its_result_line(self):
        def check(condition, what):
            with self.subTest(what):
                self.assertTrue(condition)

        run_results(self.driver, journey_cases(), check)

    def test_a_long_result_opens_at_its_first_term_and_tab_selects_it_whole(self):
        self.fill("3", "7", "1", "1", "60")
        self.click("btncalc")
        text = self.value("edres")
        self.assertTrue(text.startswith("4,23911582752162E28X^60 + "))
        self.assertTrue(text.endswith(" + 5,08021860739623E50Y^60"))
        width, client = self.prop("edres", "scrollWidth"), self.prop("edres", "clientWidth")
        self.assertGreater(width, client)
        self.assertEqual(self.selection("edres"), [0, 0])
        self.assertEqual(self.prop("edres", "scrollLeft"), 0)
        # Its pixels: dark text in the line's left part, where the first term is.
        picture = pixels.of_page(self.b)
        x, y, w, h = self.b.box("edres")
        self.assertTrue(picture.dark_rows(x, y, w / 4, h))
        # Tab from the button selects the whole line; Chromium keeps showing the
        # first term, Firefox and WebKit may scroll to its end (as the Qt window
        # does): each engine's own rule, and either is right.
        self.keys(Keys.TAB)
        self.assertEqual(self.focused(), "edres")
        self.assertEqual(self.selection("edres"), [0, len(text)])
        end = width - client
        self.assertTrue(any(abs(self.prop("edres", "scrollLeft") - at) <= 1 for at in [0, end]))


class Form(Page):
    """The page against the form's description, at the desktop size."""

    def test_every_control_has_the_place_and_size_the_form_gives_it(self):
        boxes = self.b.run(browser.FORM_BOXES_JS)
        expected = designed_form.boxes()
        self.assertEqual(sorted(boxes), sorted(expected))
        for name, place in expected.items():
            with self.subTest(name):
                self.assertEqual([round(v, 2) for v in boxes[name]], place)

    def test_the_page_order_is_the_tab_order_and_the_fonts_their_designed_sizes(self):
        self.assertEqual(self.b.run("return [...document.querySelectorAll('#Form1 > *')]"
                                    ".filter((e) => e.tabIndex >= 0).map((e) => e.id)"),
                         designed_form.tab_order())
        kinds = designed_form.kinds()
        for control, size in designed_form.pixel_sizes().items():
            if kinds[control] == "coefficient":
                continue  # fitted to the field, below
            with self.subTest(control):
                self.assertEqual(self.font_size(control), size)


class WideCoefficients(Page):
    TEXTS = ["9999", "-999", "8888", "----"]

    def overflow(self, control):
        return self.prop(control, "scrollWidth") - self.prop(control, "clientWidth")

    def designed_size(self, control):
        return designed_form.pixel_sizes()[control]

    def test_the_coefficients_take_the_largest_size_at_which_four_digits_fit(self):
        for control in sorted(COEFFICIENTS):
            size = self.font_size(control)
            with self.subTest(control=control, size=size):
                self.assertLessEqual(size, self.designed_size(control))
                self.assertEqual(size, self.b.run(FITTED_SIZE_JS, control,
                                                  self.designed_size(control)))
                self.b.run(browser.element_js(
                    "el.value = '9999'; el.style.fontSize = `${arguments[1]}px`"),
                    control, size + 1)
                self.assertGreater(self.overflow(control), 0)

    def test_every_four_character_coefficient_shows_whole_as_typed(self):
        for control in sorted(COEFFICIENTS):
            for text in self.TEXTS:
                with self.subTest(control=control, text=text):
                    self.retype(control, text)
                    self.assertEqual(self.value(control), text)
                    self.assertEqual(self.overflow(control), 0)

    def test_either_free_family_fits_at_the_rules_size_and_draws_every_character(self):
        self.needs("fonts used")
        cdp = self.b.cdp
        cdp("DOM.enable", {})
        cdp("CSS.enable", {})
        designed = self.designed_size("eda")
        for family in ["Liberation Sans", "DejaVu Sans"]:
            self.b.run(browser.element_js("el.style.fontFamily = arguments[1]"), "eda", family)
            size = self.b.run(FITTED_SIZE_JS, "eda", designed)
            self.b.run(browser.element_js("el.style.fontSize = `${arguments[1]}px`"), "eda", size)
            for text in self.TEXTS:
                with self.subTest(family=family, size=size, text=text):
                    self.b.run(browser.element_js("el.value = arguments[1]"), "eda", text)
                    self.assertEqual(self.overflow("eda"), 0)
                    self.assertEqual(self.drawn_in("eda"), [family])

    def drawn_in(self, control):
        """The families the field's text is drawn in, fallbacks for missing glyphs included."""
        cdp = self.b.cdp
        document = cdp("DOM.getDocument", {"depth": -1, "pierce": True})
        field = cdp("DOM.querySelector", {"nodeId": document["root"]["nodeId"], "selector": "#" + control})
        return [font["familyName"] for font in cdp("CSS.getPlatformFontsForNode", field)["fonts"]]


class Errors(Page):
    def typable_cases(self):
        """The failure table's rows that keys can type, as the page's key filter
        judges each field's text: (name, the texts in the order a, b, xa, xb, p, box)."""
        rows = failure_cases()
        verdicts = iter(self.b.take_as_keys([(CONTROL_OF[f], fields[f]) for _, fields, _, _ in rows
                                             for f in FIELDS]))
        cases = []
        for name, fields, _, box in rows:
            if all([next(verdicts) for _ in FIELDS]):
                cases.append((name, [fields[f] for f in FIELDS], box))
        self.assertTrue(cases)
        return cases

    def test_every_error_kind_opens_the_box_and_changes_nothing(self):
        self.click("btncalc")
        self.assertEqual(self.value("edres"), "X + Y")
        for name, fields, expected in self.typable_cases():
            with self.subTest(name):
                self.fill(*fields)
                before = self.values()
                self.assertEqual([before[control] for control in ("eda", "edb", "edxa", "edxb", "edxp")], fields)
                self.click("btncalc")
                self.assertTrue(self.dialog_open())
                self.assertEqual(self.dialog_text(), expected)
                self.assertEqual(self.focused(), "errorOk")
                self.keys(Keys.ENTER)
                self.assertFalse(self.dialog_open())
                self.assertEqual(self.focused(), "btncalc")
                self.assertEqual(self.values(), before)
                self.assertEqual(self.value("edres"), "X + Y")

    def test_the_box_is_a_modal_alert_titled_orvantel_and_its_button_closes_it(self):
        self.retype("edxp", "")
        self.keys(Keys.ENTER)  # from p to the button
        self.keys(Keys.ENTER)  # and the button calculates
        self.assertTrue(self.dialog_open())
        self.assertTrue(self.b.has_accessible("errorBox", "orvantel", "alertdialog"))
        self.assertEqual(self.prop("errorTitle", "textContent"), "orvantel")
        # Modal: a click on the formula does not reach it.
        self.assertTrue(self.b.run(browser.element_js("return el.matches(':modal')"), "errorBox"))
        self.click("eda")
        self.assertTrue(self.dialog_open())
        self.assertNotEqual(self.focused(), "eda")
        self.click("errorOk")
        self.assertFalse(self.dialog_open())
        self.assertEqual(self.focused(), "btncalc")
        self.assertEqual(self.value("edxp"), "")

    def test_enter_and_space_close_the_box_wherever_the_last_click_went(self):
        def centre(control):
            x, y, w, h = self.b.box(control)
            return x + w / 2, y + h / 2

        places = {
            "its text": lambda: centre("errorText"),
            "its title": lambda: centre("errorTitle"),
            "its stop sign": lambda: (self.b.box("errorText")[0] - 20, centre("errorText")[1]),
            "the backdrop": lambda: (4, 4),
            "the page behind it": lambda: centre("eda"),
        }
        self.retype("edxp", "")
        for place, point in places.items():
            for key in [Keys.ENTER, Keys.SPACE]:
                with self.subTest(place=place, key="Enter" if key == Keys.ENTER else "Space"):
                    self.click("btncalc")
                    self.assertTrue(self.dialog_open())
                    self.b.click_at(*point())
                    self.assertTrue(self.dialog_open())
                    self.assertEqual(self.focused(), "errorOk")
                    self.keys(key)
                    self.assertFalse(self.dialog_open())
                    self.assertEqual(self.focused(), "btncalc")


class Refused(Page):
    def drop(self, control, text):
        x, y, width, height = self.b.box(control)
        data = {"items": [{"mimeType": "text/plain", "data": text}], "dragOperationsMask": 1}
        for kind in ["dragEnter", "dragOver", "drop"]:
            self.b.cdp("Input.dispatchDragEvent",
                       {"type": kind, "x": x + width / 2, "y": y + height / 2, "data": data})

    def test_dropped_text_is_refused(self):
        self.needs("drop")
        # A field without the page's rules, to show that the drop inserts.
        self.b.run("const f = document.createElement('input'); f.id = 'plain';"
                   "f.style = 'position: fixed; left: 0; bottom: 0'; document.body.append(f)")
        self.drop("plain", "77")
        self.assertEqual(self.value("plain"), "77")
        for control in ENTRY_FIELDS:
            with self.subTest(control):
                self.drop(control, "77")
                self.assertEqual(self.value(control), "1")


class Look(Page):
    """What is drawn, read from the page's picture."""

    def test_a_shows_its_focus_ring_after_loading(self):
        # The ring is drawn on or just around the field's edge, where the text is
        # not: it goes when the focus does.
        self.assertGreater(pixels.focus_ring_change(self.b, "eda", lambda: self.b.focus("btncalc")), 20)

    def test_enter_from_p_brings_calculars_focus_ring(self):
        self.click("edxp")
        self.assertGreater(pixels.focus_ring_change(self.b, "btncalc", lambda: self.keys(Keys.ENTER)), 20)
        self.assertEqual(self.focused(), "btncalc")

    def test_calcular_is_drawn_in_black(self):
        picture = pixels.of_page(self.b)
        self.assertLessEqual(picture.darkest(*self.b.box("btncalc")), 30)

    def test_the_coefficients_digits_sit_on_the_letters_baseline(self):
        self.fill("2", "3", "1", "1", "2")
        self.click("btncalc")
        for coefficient, letter in [("eda", "Label2"), ("edb", "Label3")]:
            with self.subTest(coefficient):
                self.assertLessEqual(pixels.baseline_gap(self.b, coefficient, letter), 1)


class BrazilianPortuguese(Page):
    locale = "pt-BR"
    separator = ","

    def test_coefficients_are_written_and_read_with_the_locale_separator(self):
        sep = self.separator
        self.fill("10", "1", "1", "1", "15")
        self.click("btncalc")
        self.assertTrue(
            self.value("edres").startswith(f"1E15X^15 + 1{sep}5E15X^14.Y + 1{sep}05E15X^13.Y² + ")
        )
        self.fill("1", "1", "1", "1", "2")
        for pasted, accepted in [(f"1{sep}5", True), ("1,5" if sep == "." else "1.5", False)]:
            with self.subTest(pasted):
                self.paste("eda", pasted)
                self.click("btncalc")
                if accepted:
                    self.assertFalse(self.dialog_open())
                    self.assertEqual(self.value("edres"), f"2{sep}25X² + 3X.Y + Y²")
                else:
                    self.assertEqual(self.dialog_text(), f"'{pasted}' is not a valid floating point value.")
                    self.keys(Keys.ENTER)


class AmericanEnglish(BrazilianPortuguese):
    locale = "en-US"
    separator = "."


if __name__ == "__main__":
    SITE, ENGINE = browser.engine_from_arguments()
    browser.run_tests(f"browser tests in {ENGINE}")
