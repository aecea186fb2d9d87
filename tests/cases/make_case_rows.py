# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""Writes the C++ rows of the failure table (tests/cases/failures.tsv) for
tests/shared/FailureCases.h:
    python3 make_failure_cases.py TABLE OUTPUT"""

import sys

from failure_cases import FIELDS, failure_cases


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


def main(table, output):
    rows = []
    for name, texts, kind, box in failure_cases(table):
        fields = ", ".join(f".{field} = {literal(texts[field])}" for field in FIELDS)
        rows.append(f"    {{{literal(name)}, {{{fields}}}, typeid({kind}), {literal(box)}}},\n")
    with open(output, "w", encoding="utf-8", newline="\n") as out:
        out.write("// Written from tests/cases/failures.tsv by tests/cases/make_failure_cases.py.\n")
        out.write("namespace orvantel::test {\n\n")
        out.write("inline const FailureCase kFailureCases[] = {\n")
        out.writelines(rows)
        out.write("};\n\n}  // namespace orvantel::test\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
