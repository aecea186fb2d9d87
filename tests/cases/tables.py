# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""How the case tables here are written: UTF-8, "#" lines for comments, a first
row naming the columns, then one row a case, its cells separated by one tab,
the first a name of letters and digits that no other row has."""

import re

FIELDS = ("a", "b", "xa", "xb", "p")


def read_rows(path, columns):
    """Each row's cells, with the row's number in the file's rows, checked
    against the columns the table must have."""
    with open(path, encoding="utf-8", newline="\n") as table:
        lines = [line.rstrip("\n") for line in table if not line.startswith("#")]
    if not lines or tuple(lines[0].split("\t")) != columns:
        raise ValueError(f"{path}: the first row must name the columns {' '.join(columns)}")
    names = set()
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        cells = line.split("\t")
        if len(cells) != len(columns):
            raise ValueError(f"{path}: row {number} has {len(cells)} columns, not {len(columns)}")
        if not re.fullmatch(r"[A-Za-z0-9]+", cells[0]) or cells[0] in names:
            raise ValueError(f"{path}: row {number}'s name {cells[0]!r} is not new letters and digits")
        names.add(cells[0])
        rows.append((number, cells))
    if not rows:
        raise ValueError(f"{path}: no rows")
    return rows
