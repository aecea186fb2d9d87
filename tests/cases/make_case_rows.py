# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""Writes a case table's rows as C++ for the suites' headers in tests/shared/:
    python3 make_case_rows.py failures TABLE OUTPUT   (FailureCases.h's kFailureCases)
    python3 make_case_rows.py journeys TABLE OUTPUT   (JourneyCases.h's kJourneyCases)"""

import os
import sys

# tests/, for the readers beside this file.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from cases.failure_cases import failure_cases  # noqa: E402
from cases.journey_cases import journey_cases  # noqa: E402
from cases.tables import FIELDS  # noqa: E402


def literal(text):
    """A C++ UTF-8 string literal of text; every byte but printable ASCII escaped."""
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\' or not 32 <= byte < 127:
            out.append(f"\\x{byte:02x}\"\"")
        else:
            out.append(char)
    return '"' + "".join(out) + '"'


def fields(texts):
    return "{" + ", ".join(f".{field} = {literal(texts[field])}" for field in FIELDS) + "}"


def failure_rows(table):
    return "FailureCase kFailureCases", [
        f"{{{literal(name)}, {fields(texts)}, typeid({kind}), {literal(box)}}}"
        for name, texts, kind, box in failure_cases(table)]


def journey_rows(table):
    return "JourneyCase kJourneyCases", [
        f"{{{literal(name)}, {fields(texts)}, {literal(result)}}}"
        for name, texts, result in journey_cases(table)]


def main(kind, table, output):
    declaration, rows = {"failures": failure_rows, "journeys": journey_rows}[kind](table)
    with open(output, "w", encoding="utf-8", newline="\n") as out:
        out.write(f"// Written from tests/cases/{os.path.basename(table)} by"
                  " tests/cases/make_case_rows.py.\n")
        out.write("namespace orvantel::test {\n\n")
        out.write(f"inline const {declaration}[] = {{\n")
        out.writelines(f"    {row},\n" for row in rows)
        out.write("};\n\n}  // namespace orvantel::test\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
