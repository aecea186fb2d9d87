#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The page's build steps on an edited copy of the form's designer file: a
control renamed fails the build, naming it, before any browser sees the page.
Runs the generator and the scripts' linker as the build does, with node
(emscripten's).

Usage: form_edit_test.py
"""

import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
UI = (ROOT / "form" / "UMain.ui").read_text(encoding="utf-8")


def build(ui_text):
    """The page's form and scripts from the designer file's text: the build's
    failure message, empty when it passes."""
    with tempfile.TemporaryDirectory(prefix="orvantel-form-") as folder:
        out = pathlib.Path(folder)
        (out / "UMain.ui").write_text(ui_text, encoding="utf-8")
        steps = [
            [sys.executable, ROOT / "form" / "make_form.py", out / "UMain.ui",
             "--program-name", "orvantel", "--page-template", ROOT / "web" / "index.html",
             "--page-css", ROOT / "web" / "orvantel.css", "--page-html", out / "index.html",
             "--page-style", out / "orvantel.css", "--page-module", out / "page_form.js"],
            ["node", "--experimental-vm-modules", "--no-warnings",
             ROOT / "web" / "page_scripts.mjs", out / "site", out / "page_form.js",
             ROOT / "web" / "form_fit.js", ROOT / "web" / "orvantel.js"],
        ]
        (out / "site").mkdir()
        for step in steps:
            run = subprocess.run(step, capture_output=True, text=True, check=False)
            if run.returncode != 0:
                return run.stderr
        return ""


class Edits(unittest.TestCase):
    def test_the_form_as_it_is_builds(self):
        self.assertEqual(build(UI), "")

    def test_a_renamed_control_the_scripts_name_fails_the_build_naming_it(self):
        # The scripts name the result and the button; the inputs they take by
        # their roles, so a renamed input keeps working under its new id.
        for name, named_by_the_scripts in [("edres", True), ("btncalc", True), ("eda", False),
                                           ("edxp", False)]:
            with self.subTest(name):
                # As Designer renames: the widget, its tab stop, a buddy naming it.
                ui = re.sub(rf'(name="|<tabstop>|<cstring>){name}(?=["<])', rf"\g<1>{name}2", UI)
                failure = build(ui)
                if named_by_the_scripts:
                    self.assertIn(f"does not provide an export named '{name}'", failure)
                else:
                    self.assertEqual(failure, "")

    def test_a_letter_renamed_without_the_coefficient_that_sits_on_it_fails_naming_both(self):
        failure = build(UI.replace('name="Label2"', 'name="LabelX"'))
        self.assertIn("eda: sitsOn names Label2", failure)


if __name__ == "__main__":
    unittest.main(verbosity=2)
