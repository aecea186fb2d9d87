#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""Puts Orvantel's licence and the third-party notices into the page as one
HTML comment, after the doctype (a comment before it would put browsers in
quirks mode), so that the page as one file carries them wherever it is copied.
  page_comment.py PAGE.html LICENSE THIRD-PARTY-NOTICES"""

import sys


def main():
    page, *texts = sys.argv[1:]
    body = "\n\n".join(open(path, encoding="utf-8").read().strip("\n") for path in texts)
    # What would end the comment early, or open another, cannot be inside one.
    for closing in ("-->", "--!>", "<!--"):
        if closing in body:
            sys.exit(f"page_comment.py: the texts hold {closing!r}, which an HTML comment cannot")
    html = open(page, encoding="utf-8").read()
    doctype = "<!DOCTYPE html>\n"
    if not html.startswith(doctype):
        sys.exit(f"page_comment.py: {page} does not start with {doctype!r}")
    with open(page, "w", encoding="utf-8") as out:
        out.write(doctype + "<!--\n" + body + "\n-->\n" + html[len(doctype):])


if __name__ == "__main__":
    main()
