#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The built program's record as Windows reads it from the file: the version
record's strings, the manifest's supported versions and execution level, and
the icon's images, from the .exe's resource section; and the .ico's sizes.
  program_record.py PROGRAM.exe ICON.ico"""

import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
ICON_SIZES = [16, 20, 24, 32, 40, 48, 64, 256]
SUPPORTED_OS = {  # the manifest's ids of Windows versions
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "Windows 7",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "Windows 8",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "Windows 8.1",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "Windows 10 and 11",
}
PNG = b"\x89PNG\r\n\x1a\n"


def resources(exe):
    """{type: {id: bytes}} from the PE file's resource directory (first language)."""
    pe = struct.unpack_from("<I", exe, 0x3C)[0]
    if exe[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    sections, optional_size = struct.unpack_from("<H12xH", exe, pe + 6)
    magic = struct.unpack_from("<H", exe, pe + 24)[0]
    directories = pe + 24 + (96 if magic == 0x10B else 112)
    rsrc_rva = struct.unpack_from("<I", exe, directories + 2 * 8)[0]
    table = pe + 24 + optional_size
    for i in range(sections):
        _, size, rva, raw_size, raw = struct.unpack_from("<8sIIII", exe, table + 40 * i)
        if rva <= rsrc_rva < rva + max(size, raw_size):
            base = raw + rsrc_rva - rva
            break
    else:
        raise ValueError("no resource section")

    def entries(offset):
        named, ids = struct.unpack_from("<12xHH", exe, base + offset)
        for i in range(named + ids):
            name, target = struct.unpack_from("<II", exe, base + offset + 16 + 8 * i)
            yield name, target

    def leaf(target):
        while target & 0x80000000:  # a subdirectory: take its first entry
            target = next(entries(target & 0x7FFFFFFF))[1]
        data_rva, size = struct.unpack_from("<II", exe, base + target)
        return exe[base + data_rva - rsrc_rva:base + data_rva - rsrc_rva + size]

    found = {}
    for kind, types in entries(0):
        for name, target in entries(types & 0x7FFFFFFF):
            found.setdefault(kind, {})[name] = leaf(target)
    return found


def version_strings(record):
    """The StringFileInfo strings of a VS_VERSIONINFO block, by name."""
    strings = {}

    def block(at, depth):
        length, value_length, kind = struct.unpack_from("<HHH", record, at)
        end = at + length
        key_end = at + 6
        while record[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = record[at + 6:key_end].decode("utf-16-le")
        value = (key_end + 2 + 3) & ~3
        if depth == 3 and kind == 1:
            text = record[value:value + 2 * value_length].decode("utf-16-le")
            strings[key] = text.rstrip("\0")
        child = (value + (2 * value_length if kind == 1 else value_length) + 3) & ~3
        while child < end:
            child = (block(child, depth + 1) + 3) & ~3
        return end

    block(0, 0)
    return strings


def icon_sizes(directory, stride, size_at):
    count = struct.unpack_from("<H", directory, 4)[0]
    return [(directory[6 + stride * i] or 256, struct.unpack_from("<H", directory,
                                                                  6 + stride * i + size_at)[0])
            for i in range(count)]


def main():
    program, icon = sys.argv[1], sys.argv[2]
    with open(program, "rb") as file:
        found = resources(file.read())
    failures = []

    def check(condition, what):
        print(("ok   " if condition else "FAIL ") + what)
        if not condition:
            failures.append(what)

    strings = version_strings(next(iter(found[RT_VERSION].values())))
    check(strings.get("CompanyName") == "The Orvantel developers",
          f"CompanyName {strings.get('CompanyName')!r}")
    check(strings.get("LegalCopyright") == "Copyright © 2026 The Orvantel developers",
          f"LegalCopyright {strings.get('LegalCopyright')!r}")
    check(strings.get("ProductName") == "Orvantel", f"ProductName {strings.get('ProductName')!r}")

    manifest = ElementTree.fromstring(next(iter(found[RT_MANIFEST].values())))
    supported = [e.get("Id") for e in manifest.iter("{urn:schemas-microsoft-com:compatibility.v1}"
                                                    "supportedOS")]
    check(sorted(supported) == sorted(SUPPORTED_OS),
          f"supportedOS: {[SUPPORTED_OS.get(i, i) for i in supported]}")
    levels = [(e.get("level"), e.get("uiAccess")) for e in
              manifest.iter("{urn:schemas-microsoft-com:asm.v3}requestedExecutionLevel")]
    check(levels == [("asInvoker", "false")], f"requestedExecutionLevel {levels}")

    # The group's entries (14 bytes each: sizes, then the RT_ICON id at 12).
    group = next(iter(found[RT_GROUP_ICON].values()))
    entries = icon_sizes(group, 14, 6)
    check([size for size, _ in entries] == ICON_SIZES and all(bits == 32 for _, bits in entries),
          f"the program's icon: {entries} (size, bits per pixel)")
    count = struct.unpack_from("<H", group, 4)[0]
    for i in range(count):
        size = group[6 + 14 * i] or 256
        image = found[RT_ICON][struct.unpack_from("<H", group, 6 + 14 * i + 12)[0]]
        if size == 256:
            check(image.startswith(PNG) and struct.unpack_from(">II", image, 16) == (256, 256),
                  "the 256 px image is a 256 × 256 PNG")
        else:
            header = struct.unpack_from("<IiiHH", image)
            check(header == (40, size, 2 * size, 1, 32),
                  f"the {size} px image is a 32-bit bitmap of its size ({header})")

    with open(icon, "rb") as file:
        ico = file.read()
    check([size for size, _ in icon_sizes(ico, 16, 6)] == ICON_SIZES,
          f"the .ico's sizes: {icon_sizes(ico, 16, 6)}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
