# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The named failure table, tests/cases/failures.tsv: the one list of failing
inputs that the C++ suites (through make_case_rows.py), the Windows journey and
the browser tests all run."""

import os

from cases.tables import FIELDS, read_rows

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "failures.tsv")
KINDS = ("EConvertError", "EZeroDivide", "EOverflow", "EInvalidOp")
_COLUMNS = ("name",) + FIELDS + ("kind", "box")


def failure_cases(path=TABLE):
    """Each row as (name, {field: text}, error kind, box text), in the table's order."""
    rows = []
    for number, (name, *texts, kind, box) in read_rows(path, _COLUMNS):
        if kind not in KINDS:
            raise ValueError(f"{path}: row {number}'s kind {kind!r} is none of {', '.join(KINDS)}")
        rows.append((name, dict(zip(FIELDS, texts)), kind, box))
    return rows
