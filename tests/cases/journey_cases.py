# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The journeys' results, tests/cases/journeys.tsv: the field texts each journey
types and the result line it reads back, the same rows in the C++ window suites
(through make_case_rows.py), the Windows, X11, Wayland and browser journeys."""

import os

from cases.tables import FIELDS, read_rows

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "journeys.tsv")
_COLUMNS = ("name",) + FIELDS + ("result",)


def journey_cases(path=TABLE):
    """Each row as (name, {field: text}, result line), in the table's order."""
    return [(name, dict(zip(FIELDS, texts)), result)
            for _, (name, *texts, result) in read_rows(path, _COLUMNS)]


def journey_case(name, path=TABLE):
    """One row by its name: ({field: text}, result line)."""
    for found, fields, result in journey_cases(path):
        if found == name:
            return fields, result
    raise KeyError(f"{path} has no row {name!r}")
