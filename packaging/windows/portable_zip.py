#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""Writes a zip that is the same bytes on every build of the same sources: the
entries sorted, each dated SOURCE_DATE_EPOCH (UTC), with fixed permissions.
  portable_zip.py OUTPUT.zip NAME=FILE...  (NAME is the entry's name in the zip)"""

import os
import sys
import time
import zipfile


def main():
    output, entries = sys.argv[1], sorted(arg.split("=", 1) for arg in sys.argv[2:])
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", "315532800"))
    # Zip dates start in 1980 and have two-second steps.
    date = time.gmtime(max(epoch, 315532800))[:6]
    with zipfile.ZipFile(output, "w") as archive:
        for name, path in entries:
            info = zipfile.ZipInfo(name, date_time=date)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            with open(path, "rb") as source:
                archive.writestr(info, source.read(), compresslevel=9)


if __name__ == "__main__":
    main()
