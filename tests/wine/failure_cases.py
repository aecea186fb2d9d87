# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The named failure table of tests/shared/FailureCases.h, read from the header
itself so that the journey and the C++ suites share one list."""

import os
import re

HEADER = os.path.join(os.path.dirname(__file__), "..", "shared", "FailureCases.h")
FIELDS = ("a", "b", "xa", "xb", "p")

_ROW = re.compile(r'\{"(\w+)",\s*\{([^{}]*)\},\s*typeid\((\w+)\),\s*"((?:[^"\\]|\\.)*)"\}')
_FIELD = re.compile(r'\.(\w+)\s*=\s*"((?:[^"\\]|\\.)*)"')


def failure_cases(path=HEADER):
    """Each row as (name, {field: text}, error kind, box text)."""
    with open(path, encoding="utf-8") as header:
        text = header.read()
    rows = []
    for name, fields, kind, box in _ROW.findall(text):
        texts = dict.fromkeys(FIELDS, "1")
        texts.update(_FIELD.findall(fields))
        rows.append((name, texts, kind, box))
    if not rows:
        raise ValueError(f"no failure rows in {path}")
    return rows
