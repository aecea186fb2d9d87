#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""Writes the front ends' data from the form's designer file.
  make_form.py UMain.ui --program-name NAME --page-template index.html
      --page-css orvantel.css --page-html OUT --page-style OUT --page-module OUT.js"""

import argparse
import sys

from form_reading import FormError, read_form
from write_page import write_page


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("ui")
    parser.add_argument("--program-name", required=True)
    parser.add_argument("--page-template", required=True)
    parser.add_argument("--page-css", required=True)
    parser.add_argument("--page-html", required=True)
    parser.add_argument("--page-style", required=True)
    parser.add_argument("--page-module", required=True)
    args = parser.parse_args()
    try:
        write_page(read_form(args.ui), args.program_name, args.page_template, args.page_css,
                   args.page_html, args.page_style, args.page_module)
    except FormError as error:
        sys.exit(f"{args.ui}: {error}")


if __name__ == "__main__":
    main()
