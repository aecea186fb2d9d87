#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The page in headless Chromium, typed into with real key presses.

Usage: browser_test.py SITE_FOLDER  (the built page, build/web/web/site)
"""

import json
import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browser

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
SITE = None
ADDRESS = None
DRIVER = None


def setUpModule():
    global ADDRESS, DRIVER
    ADDRESS, DRIVER = browser.serve_and_drive(SITE)


class Page(unittest.TestCase):
    locale = "pt-BR"

    def setUp(self):
        self.driver = DRIVER
        browser.open_page(self.driver, ADDRESS, self.locale)

    # What a person does.

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, modifier, key):
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def click(self, control):
        ActionChains(self.driver).click(self.element(control)).perform()

    def retype(self, control, text):
        """Clicks into a field, deletes what it holds with End and Backspace, types text."""
        self.click(control)
        self.keys(Keys.END, *[Keys.BACKSPACE] * 4, text)

    def fill(self, a, b, xa, xb, p):
        for control, text in zip(["eda", "edb", "edxa", "edxb", "edxp"], [a, b, xa, xb, p]):
            self.retype(control, text)

    def put_on_clipboard(self, text):
        self.driver.execute_cdp_cmd(
            "Browser.grantPermissions",
            {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"], "origin": ADDRESS},
        )
        outcome = self.driver.execute_async_script(
            "const done = arguments[1];"
            "navigator.clipboard.writeText(arguments[0]).then(() => done('ok'), e => done(String(e)))",
            text,
        )
        self.assertEqual(outcome, "ok")

    # What the page shows.

    def element(self, control):
        return self.driver.find_element(By.ID, control)

    def value(self, control):
        return self.element(control).get_property("value")

    def values(self):
        return {control: self.value(control) for control in ENTRY_FIELDS + ["edres"]}

    def focused(self):
        return self.driver.switch_to.active_element.get_attribute("id")

    def selection(self, control):
        return self.driver.execute_script(
            "const f = arguments[0]; return [f.selectionStart, f.selectionEnd]", self.element(control)
        )

    def dialog_open(self):
        return self.element("errorBox").get_property("open")

    def dialog_text(self):
        return self.element("errorText").get_property("textContent")


class Start(Page):
    def test_every_field_holds_one_the_result_is_empty_and_a_has_the_focus(self):
        self.assertEqual(self.values(), {**{c: "1" for c in ENTRY_FIELDS}, "edres": ""})
        self.assertEqual(self.focused(), "eda")
        self.assertEqual(self.selection("eda"), [1, 1])
        self.assertTrue(self.element("edres").get_property("readOnly"))
        self.assertEqual(self.element("Label6").text, "Resultado")
        self.assertEqual(self.element("btncalc").text, "Calcular")

    def test_controls_carry_the_window_names_and_the_symbols_stay_silent(self):
        for control, name, role in ACCESSIBLE:
            with self.subTest(control):
                self.assertEqual(self.element(control).accessible_name, name)
                self.assertEqual(self.element(control).aria_role, role)
                self.assertTrue(self.element(control).get_attribute("aria-description"))
        for symbol in ["Label1", "Label2", "Label3", "Label4", "Label5"]:
            with self.subTest(symbol):
                self.assertEqual(self.element(symbol).get_attribute("aria-hidden"), "true")

    def test_nothing_loads_from_outside_the_page_folder(self):
        for log in ["performance", "browser"]:
            self.driver.get_log(log)  # what earlier pages logged
        browser.open_page(self.driver, ADDRESS, self.locale)
        self.fill("2", "3", "1", "1", "2")
        self.click("btncalc")
        self.assertEqual(self.value("edres"), "4X² + 12X.Y + 9Y²")
        requested = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                requested.append(message["params"]["request"]["url"])
        loaded = {url[len(ADDRESS):] for url in requested if url.startswith(ADDRESS)}
        self.assertTrue(
            {"index.html", "orvantel.css", "orvantel.js", "orvantel_module.js",
             "orvantel_module.wasm"} <= loaded,
            requested,
        )
        self.assertEqual([url for url in requested if not url.startswith(ADDRESS)], [])
        # A resource the page's policy blocked would show here.
        severe = [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
        self.assertEqual(severe, [])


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
        self.put_on_clipboard("7")
        for control in ENTRY_FIELDS:
            with self.subTest(control):
                self.click(control)
                self.keys(Keys.END)
                for letter in "vxzac":
                    self.chord(Keys.CONTROL, letter)
                self.assertEqual(self.value(control), "1")
                self.chord(Keys.SHIFT, Keys.INSERT)
                self.assertEqual(self.value(control), "17")

    def test_length_limits_bound_typing_and_pasting(self):
        self.put_on_clipboard("98765")
        for control in ENTRY_FIELDS:
            limit = 4 if control in COEFFICIENTS else 2
            with self.subTest(control):
                self.click(control)
                self.keys(Keys.END, "23456")
                self.assertEqual(self.value(control), "123456"[:limit])
                self.assertEqual(self.element(control).get_property("maxLength"), limit)
                self.keys(*[Keys.BACKSPACE] * 4)
                self.chord(Keys.SHIFT, Keys.INSERT)
                self.assertEqual(self.value(control), "98765"[:limit])

    def test_only_pasting_brings_other_characters_and_the_command_judges_them(self):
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
        self.click("edxa")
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
    CASES = [
        # a, b, xa, xb, p, result line
        ("1", "1", "1", "1", "1", "X + Y"),
        ("2", "3", "1", "1", "2", "4X² + 12X.Y + 9Y²"),
        ("3", "1", "1", "1", "4", "81X^4 + 108X³.Y + 54X².Y² + 12X.Y³ + Y^4"),
        ("-2", "1", "1", "1", "1", " - 2X + Y"),
        ("1", "-1", "1", "1", "3", "X³ - 3X².Y + 3X.Y² - 1Y³"),
        ("2", "3", "0", "1", "2", "4 + 12Y + 9Y²"),
        ("1", "1", "1", "1", "0", "1"),
        ("1", "1", "2", "3", "2", "X^4 + 2X².Y³ + Y^6"),
        ("9999", "1", "1", "1", "5",
         "9,9950009999E19X^5 + 4,99800029998E16X^4.Y + 9997000299990X³.Y² + 999800010X².Y³"
         " + 49995X.Y^4 + Y^5"),
        ("-12", "-34", "12", "3", "7",
         " - 35831808X^84 - 710664192X^72.Y³ - 6040645632X^60.Y^6 - 28525271040X^48.Y^9"
         " - 80821601280X^36.Y^12 - 137396722176X^24.Y^15 - 129763570944X^12.Y^18"
         " - 52523350144Y^21"),
    ]

    def test_typed_fields_give_the_result_line(self):
        for *fields, expected in self.CASES:
            with self.subTest(fields):
                self.fill(*fields)
                self.click("btncalc")
                self.assertFalse(self.dialog_open())
                self.assertEqual(self.value("edres"), expected)

    def test_a_long_result_opens_at_its_first_term(self):
        self.fill("3", "7", "1", "1", "60")
        self.click("btncalc")
        result = self.element("edres")
        self.assertTrue(self.value("edres").startswith("4,23911582752162E28X^60 + "))
        self.assertTrue(self.value("edres").endswith(" + 5,08021860739623E50Y^60"))
        self.assertGreater(result.get_property("scrollWidth"), result.get_property("clientWidth"))
        self.assertEqual(self.selection("edres"), [0, 0])
        self.assertEqual(result.get_property("scrollLeft"), 0)


class WideCoefficients(Page):
    TEXTS = ["9999", "-999", "8888", "----"]

    def overflow(self, control):
        field = self.element(control)
        return field.get_property("scrollWidth") - field.get_property("clientWidth")

    def test_every_four_character_coefficient_shows_whole_as_typed(self):
        for control in sorted(COEFFICIENTS):
            for text in self.TEXTS:
                with self.subTest(control=control, text=text):
                    self.retype(control, text)
                    self.assertEqual(self.value(control), text)
                    self.assertEqual(self.overflow(control), 0)

    def test_either_free_family_fits_and_draws_every_character(self):
        self.driver.execute_cdp_cmd("DOM.enable", {})
        self.driver.execute_cdp_cmd("CSS.enable", {})
        for family in ["Liberation Sans", "DejaVu Sans"]:
            for text in self.TEXTS:
                with self.subTest(family=family, text=text):
                    self.driver.execute_script(
                        "arguments[0].style.fontFamily = arguments[1]; arguments[0].value = arguments[2]",
                        self.element("eda"), family, text,
                    )
                    self.assertEqual(self.overflow("eda"), 0)
                    self.assertEqual(self.drawn_in("eda"), [family])

    def drawn_in(self, control):
        """The families the field's text is drawn in, fallbacks for missing glyphs included."""
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": -1, "pierce": True})
        field = self.driver.execute_cdp_cmd(
            "DOM.querySelector", {"nodeId": document["root"]["nodeId"], "selector": "#" + control}
        )
        fonts = self.driver.execute_cdp_cmd("CSS.getPlatformFontsForNode", field)["fonts"]
        return [font["familyName"] for font in fonts]


class Errors(Page):
    CASES = [
        # a, b, xa, xb, p, box text
        ("1", "1", "1", "1", "", "'' is not a valid integer value."),
        ("-", "1", "1", "1", "1", "'-' is not a valid floating point value."),
        ("1-", "1", "1", "1", "", "'1-' is not a valid floating point value."),
        ("1", "", "1", "1", "1", "'' is not a valid floating point value."),
        ("1", "1", "", "1", "1", "'' is not a valid integer value."),
        ("0", "1", "1", "1", "1", "Floating point division by zero."),
        ("9999", "1", "1", "1", "78", "Floating point overflow."),
        ("1", "1", "1", "1", "67", "Invalid floating point operation."),
    ]

    def test_every_error_kind_opens_the_box_and_changes_nothing(self):
        self.click("btncalc")
        self.assertEqual(self.value("edres"), "X + Y")
        for *fields, expected in self.CASES:
            with self.subTest(fields):
                self.fill(*fields)
                before = self.values()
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
        box = self.element("errorBox")
        self.assertTrue(self.dialog_open())
        self.assertEqual(box.aria_role, "alertdialog")
        self.assertEqual(box.accessible_name, "orvantel")
        self.assertEqual(self.element("errorTitle").text, "orvantel")
        # Modal: a click on the formula does not reach it.
        self.assertTrue(self.driver.execute_script("return arguments[0].matches(':modal')", box))
        self.click("eda")
        self.assertTrue(self.dialog_open())
        self.assertNotEqual(self.focused(), "eda")
        self.click("errorOk")
        self.assertFalse(self.dialog_open())
        self.assertEqual(self.focused(), "btncalc")
        self.assertEqual(self.value("edxp"), "")


class Refused(Page):
    def drop(self, control, text):
        box = self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]",
            self.element(control),
        )
        data = {"items": [{"mimeType": "text/plain", "data": text}], "dragOperationsMask": 1}
        for kind in ["dragEnter", "dragOver", "drop"]:
            self.driver.execute_cdp_cmd(
                "Input.dispatchDragEvent", {"type": kind, "x": box[0], "y": box[1], "data": data}
            )

    def add_plain_field(self):
        """A field without the page's rules, to show that the drop inserts."""
        self.driver.execute_script(
            "const f = document.createElement('input'); f.id = 'plain';"
            "f.style = 'position: fixed; left: 0; bottom: 0'; document.body.append(f)"
        )

    def test_dropped_text_is_refused(self):
        self.add_plain_field()
        self.drop("plain", "77")
        self.assertEqual(self.value("plain"), "77")
        for control in ENTRY_FIELDS:
            with self.subTest(control):
                self.drop(control, "77")
                self.assertEqual(self.value(control), "1")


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
                self.put_on_clipboard(pasted)
                self.retype("eda", "")
                self.chord(Keys.SHIFT, Keys.INSERT)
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
    SITE = sys.argv.pop(1)
    browser.run_tests("browser tests")
