#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""Sets what wixl leaves to chance or to the clock in an installer's summary
information: the package code, from the product code and SOURCE_DATE_EPOCH,
so that two builds of one commit are the same bytes and builds of different
sources are different packages; the times of creation and last save, from
SOURCE_DATE_EPOCH; and the template's language (wixl always writes 1033).
  msi_summary.py INSTALLER.msi PRODUCT_CODE LANGUAGE
The stream is rewritten in place, each value at its own length (olefile
writes a stream of the same size only)."""

import os
import struct
import sys
import uuid

import olefile

STREAM = "\x05SummaryInformation"
TEMPLATE, PACKAGE_CODE, CREATED, SAVED = 7, 9, 12, 13
VT_LPSTR, VT_FILETIME = 30, 64
# FILETIME counts tenths of microseconds from 1601-01-01.
FILETIME_OF_1970 = 116444736000000000


def properties(stream):
    """Each property's id, type and the offset of its value in the stream."""
    (section,) = struct.unpack_from("<I", stream, 44)
    _, count = struct.unpack_from("<II", stream, section)
    for index in range(count):
        ident, offset = struct.unpack_from("<II", stream, section + 8 + 8 * index)
        (kind,) = struct.unpack_from("<I", stream, section + offset)
        yield ident, kind, section + offset + 4


def replace_string(stream, at, text):
    (length,) = struct.unpack_from("<I", stream, at)
    old = bytes(stream[at + 4:at + 4 + length])
    new = text.encode("ascii") + b"\0"
    if len(new) != length:
        sys.exit(f"msi_summary.py: {text!r} does not fit in place of {old!r}")
    stream[at + 4:at + 4 + length] = new
    return old.rstrip(b"\0").decode("ascii")


def main():
    path, product, language = sys.argv[1:4]
    epoch = int(os.environ["SOURCE_DATE_EPOCH"])
    code = "{" + str(uuid.uuid5(uuid.UUID(product), f"package {epoch}")).upper() + "}"
    with olefile.OleFileIO(path, write_mode=True) as ole:
        stream = bytearray(ole.openstream(STREAM).read())
        done = set()
        for ident, kind, at in properties(stream):
            if ident == PACKAGE_CODE and kind == VT_LPSTR:
                replace_string(stream, at, code)
            elif ident == TEMPLATE and kind == VT_LPSTR:
                (length,) = struct.unpack_from("<I", stream, at)
                platform = bytes(stream[at + 4:at + 4 + length]).split(b";")[0].decode("ascii")
                replace_string(stream, at, f"{platform};{language}")
            elif ident in (CREATED, SAVED) and kind == VT_FILETIME:
                struct.pack_into("<Q", stream, at, FILETIME_OF_1970 + epoch * 10_000_000)
            else:
                continue
            done.add(ident)
        if done != {TEMPLATE, PACKAGE_CODE, CREATED, SAVED}:
            sys.exit(f"msi_summary.py: {path} lacks summary properties "
                     f"{sorted({TEMPLATE, PACKAGE_CODE, CREATED, SAVED} - done)}")
        ole.write_stream(STREAM, bytes(stream))


if __name__ == "__main__":
    main()
