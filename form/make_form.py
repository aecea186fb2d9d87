#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""Writes the front ends' data from the designer file, read once.

Usage: make_form.py UMain.ui [--ids ControlId.h] [--table FormTable.h]"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import form_reading  # noqa: E402
import write_table  # noqa: E402


def write(path, text):
    # Make, unlike Ninja, does not make an output's folder.
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("form", help="the designer file, form/UMain.ui")
    parser.add_argument("--ids", help="the C++ header of the controls' identifiers")
    parser.add_argument("--table", help="the C++ header of the control table")
    args = parser.parse_args()
    try:
        form = form_reading.read_form(args.form)
    except form_reading.FormError as error:
        sys.exit(f"{args.form}: {error}")
    if args.ids:
        write(args.ids, write_table.ids_header(form))
    if args.table:
        write(args.table, write_table.table_header(form))


if __name__ == "__main__":
    main()
