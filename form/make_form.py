#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""Writes the front ends' data from the designer file, read once.

Usage: make_form.py UMain.ui [--ids ControlId.h] [--table FormTable.h]
           [--program-name NAME --page-template index.html --page-css orvantel.css
            --page-html OUT --page-style OUT --page-module OUT.js]"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import form_reading  # noqa: E402
import write_page  # noqa: E402
import write_table  # noqa: E402

PAGE_OPTIONS = ("program_name", "page_template", "page_css", "page_html", "page_style",
                "page_module")


def write(path, text):
    # Make, unlike Ninja, does not make an output's folder.
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("form", help="the designer file, form/UMain.ui")
    parser.add_argument("--ids", help="the C++ header of the controls' identifiers")
    parser.add_argument("--table", help="the C++ header of the control table")
    parser.add_argument("--program-name", help="the page's program name")
    parser.add_argument("--page-template", help="the page's markup, web/index.html")
    parser.add_argument("--page-css", help="the page's own look, web/orvantel.css")
    parser.add_argument("--page-html", help="the page's markup with the form's controls")
    parser.add_argument("--page-style", help="the form's boxes, then the page's own look")
    parser.add_argument("--page-module", help="the page's module of its controls")
    args = parser.parse_args()
    page = [getattr(args, option) for option in PAGE_OPTIONS]
    if any(page) and not all(page):
        parser.error("the page needs every --program-name and --page-* option")
    try:
        form = form_reading.read_form(args.form)
        if args.ids:
            write(args.ids, write_table.ids_header(form))
        if args.table:
            write(args.table, write_table.table_header(form))
        if all(page):
            texts = write_page.page_texts(form, *page[:3])
            for path, text in zip(page[3:], texts):
                write(path, text)
    except form_reading.FormError as error:
        sys.exit(f"{args.form}: {error}")


if __name__ == "__main__":
    main()
