# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The named failure table, tests/cases/failures.tsv: the one list of failing
inputs that the C++ suites (through make_failure_cases.py), the Windows journey
and the browser tests all run."""

import os
import re

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "failures.tsv")
FIELDS = ("a", "b", "xa", "xb", "p")
KINDS = ("EConvertError", "EZeroDivide", "EOverflow", "EInvalidOp")
_COLUMNS = ("name",) + FIELDS + ("kind", "box")


def failure_cases(path=TABLE):
    """Each row as (name, {field: text}, error kind, box text), in the table's order."""
    rows = []
    names = set()
    with open(path, encoding="utf-8", newline="\n") as table:
        lines = [line.rstrip("\n") for line in table if not line.startswith("#")]
    if not lines or tuple(lines[0].split("\t")) != _COLUMNS:
        raise ValueError(f"{path}: the first row must name the columns {' '.join(_COLUMNS)}")
    for number, line in enumerate(lines[1:], start=2):
        cells = line.split("\t")
        if len(cells) != len(_COLUMNS):
            raise ValueError(f"{path}: row {number} has {len(cells)} columns, not {len(_COLUMNS)}")
        name, *texts, kind, box = cells
        if not re.fullmatch(r"[A-Za-z0-9]+", name) or name in names:
            raise ValueError(f"{path}: row {number}'s name {name!r} is not new letters and digits")
        if kind not in KINDS:
            raise ValueError(f"{path}: row {number}'s kind {kind!r} is none of {', '.join(KINDS)}")
        names.add(name)
        rows.append((name, dict(zip(FIELDS, texts)), kind, box))
    if not rows:
        raise ValueError(f"{path}: no rows")
    return rows
