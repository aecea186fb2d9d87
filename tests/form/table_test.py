#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The C++ control table against the designer file, read here on its own with
ElementTree: every control's place, the letter it sits on, the label that names
it, whether it fits its widest text, selects on entry, is a symbol of the
formula, its typeface; the window's place, size and font; which field the
command takes as a, b, xa, xb and p.
  table_test.py TABLE_DUMP UMain.ui"""

import json
import re
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree

DUMP, UI = sys.argv[1], sys.argv[2]


def prop(widget, name):
    node = widget.find(f"property[@name='{name}']")
    return None if node is None else node[0]


def text_of(widget, name, default=None):
    node = prop(widget, name)
    return default if node is None else node.text


def font(text):
    bold, px, families = re.fullmatch(r"(bold )?(\d+)px (.*)", text).groups()
    return {"families": [f.strip().strip('"') for f in families.split(",")],
            "px": int(px), "bold": bool(bold)}


class TableMatchesTheDesignerFile(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.table = json.loads(subprocess.run([DUMP], check=True, capture_output=True,
                                              text=True).stdout)
        cls.root = ElementTree.parse(UI).getroot()
        cls.form = cls.root.find("widget")
        cls.widgets = {w.get("name"): w for w in cls.form.findall("widget")}
        cls.controls = {c["name"]: c for c in cls.table["controls"]}

    def test_the_window_has_the_forms_place_size_and_font(self):
        rect = prop(self.form, "geometry")
        self.assertEqual(self.table["place"], [int(rect.find("x").text), int(rect.find("y").text)])
        self.assertEqual(self.table["client"],
                         [int(rect.find("width").text), int(rect.find("height").text)])
        self.assertEqual(self.table["form_typeface"], font(text_of(self.form, "formFont")))

    def test_every_control_holds_the_designer_files_rules(self):
        self.assertEqual(sorted(self.controls), sorted(self.widgets))
        for name, widget in self.widgets.items():
            with self.subTest(control=name):
                got = self.controls[name]
                rect = prop(widget, "geometry")
                self.assertEqual(got["place"], [int(rect.find(k).text)
                                                for k in ("x", "y", "width", "height")])
                self.assertEqual(got["sitsOn"], text_of(widget, "sitsOn"))
                self.assertEqual(got["buddy"], text_of(widget, "buddy"))
                for flag in ("fitsWidestText", "selectsOnEntry", "formulaSymbol"):
                    self.assertEqual(got[flag], text_of(widget, flag, "false") == "true", flag)
                role = text_of(widget, "fontRole")
                self.assertEqual(got["typeface"], font(text_of(self.form, f"{role}Font")))

    def test_a_field_is_named_by_the_label_whose_buddy_it_is(self):
        named = {text_of(w, "buddy"): n for n, w in self.widgets.items() if text_of(w, "buddy")}
        self.assertEqual(named, {"edres": "Label6"})
        for name, control in self.controls.items():
            self.assertEqual(control["namedBy"], named.get(name), name)

    def test_the_command_takes_each_input_from_the_field_of_its_role(self):
        roles = {text_of(w, "role"): n for n, w in self.widgets.items() if text_of(w, "role")}
        self.assertEqual(self.table["inputs"], {r: roles[r] for r in ("a", "b", "xa", "xb", "p")})

    def test_controls_come_labels_first_then_in_tab_order(self):
        tab_stops = [t.text for t in self.root.findall("tabstops/tabstop")]
        order = [c["name"] for c in sorted(self.table["controls"], key=lambda c: c["index"])]
        self.assertEqual(order[len(order) - len(tab_stops):], tab_stops)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
