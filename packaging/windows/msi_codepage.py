#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""Puts every text of an installer in the code page its record names, so that
Windows Installer reads it alike on every machine: wixl writes the database's
strings in the Product's Codepage but marks the string pool with 0 (the
machine's ANSI code page), and writes the summary's strings in UTF-8 under the
PID_CODEPAGE it sets.
  msi_codepage.py INSTALLER.msi CODEPAGE
The pool is marked with CODEPAGE; the summary's strings are written again in
the code page of its PID_CODEPAGE, which fails when one has no such character.
Streams keep their size (olefile rewrites a stream of the same size only): the
shorter summary section is followed by zeros."""

import struct
import sys

import olefile

SUMMARY = "\x05SummaryInformation"
PID_CODEPAGE = 1
VT_I2, VT_LPSTR = 2, 30
# Stream names of the database's tables are packed two characters to one.
NAME_CHARACTERS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz._"


def table_stream(name):
    packed = [chr(0x4840)]
    for at in range(0, len(name), 2):
        first = NAME_CHARACTERS.index(name[at])
        if at + 1 < len(name):
            packed.append(chr(0x3800 + first + (NAME_CHARACTERS.index(name[at + 1]) << 6)))
        else:
            packed.append(chr(0x4800 + first))
    return "".join(packed)


def mark_pool(ole, codepage):
    pool = table_stream("_StringPool")
    data = bytearray(ole.openstream(pool).read())
    # The first entry is the code page; its top bit says how wide string ids are.
    (first,) = struct.unpack_from("<I", data, 0)
    struct.pack_into("<I", data, 0, (first & 0x80000000) | codepage)
    ole.write_stream(pool, bytes(data))


def recode_summary(stream):
    """The summary with each string in PID_CODEPAGE's code page, at the same size."""
    (section,) = struct.unpack_from("<I", stream, 44)
    size, count = struct.unpack_from("<II", stream, section)
    entries = [struct.unpack_from("<II", stream, section + 8 + 8 * i) for i in range(count)]
    ends = sorted(offset for _, offset in entries) + [size]
    values = {}
    codepage = None
    for ident, offset in entries:
        value = bytes(stream[section + offset:section + ends[ends.index(offset) + 1]])
        (kind,) = struct.unpack_from("<I", value, 0)
        if ident == PID_CODEPAGE and kind == VT_I2:
            (codepage,) = struct.unpack_from("<H", value, 4)
        values[ident] = (offset, kind, value)
    if codepage is None:
        sys.exit("msi_codepage.py: the summary has no PID_CODEPAGE")
    body = b""
    table = b""
    head = 8 + 8 * count
    for ident, (_, kind, value) in sorted(values.items(), key=lambda item: item[1][0]):
        if kind == VT_LPSTR:
            (length,) = struct.unpack_from("<I", value, 4)
            text = value[8:8 + length].rstrip(b"\0").decode("utf-8")
            encoded = text.encode(f"cp{codepage}") + b"\0"
            value = struct.pack("<II", kind, len(encoded)) + encoded
            value += b"\0" * (-len(value) % 4)
        table += struct.pack("<II", ident, head + len(body))
        body += value
    recoded = struct.pack("<II", head + len(body), count) + table + body
    if len(recoded) > size:
        sys.exit("msi_codepage.py: the summary grows in its code page")
    return bytes(stream[:section]) + recoded + b"\0" * (len(stream) - section - len(recoded))


def main():
    path, codepage = sys.argv[1], int(sys.argv[2])
    with olefile.OleFileIO(path, write_mode=True) as ole:
        mark_pool(ole, codepage)
        ole.write_stream(SUMMARY, recode_summary(ole.openstream(SUMMARY).read()))


if __name__ == "__main__":
    main()
