#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The third-party notices: what packaging/notices/make_notices.py makes of a
link's trace (a library without a notice stops it, every part linked is named
and nothing else, every licence is there in full), and the committed notices
that ship with the Windows programs and the page.

Usage: notices_test.py (Debian's mingw-w64, gcc and emscripten packages give
the texts; a case whose package is missing is skipped)"""

import os
import pathlib
import subprocess
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
MAKE_NOTICES = ROOT / "packaging" / "notices" / "make_notices.py"
COMMITTED = ROOT / "packaging" / "THIRD-PARTY-NOTICES"
MINGW_GCC = "/usr/lib/gcc/x86_64-w64-mingw32/12-posix"
MINGW_LIB = "/usr/x86_64-w64-mingw32/lib"
EMSCRIPTEN_LIB = "/usr/share/emscripten/cache/sysroot/lib/wasm32-emscripten/lto"
LINUX_GCC = "/usr/lib/gcc/x86_64-linux-gnu/12"
LINUX_LIB = "/usr/lib/x86_64-linux-gnu"

# Traces as the linkers write them (ld's "(ARCHIVE)MEMBER", wasm-ld's
# "ARCHIVE(MEMBER)"), each with the build's own objects too.
TRACES = {
    "windows": ["win32/CMakeFiles/orvantel_win32.dir/Main.cpp.obj",
                f"{MINGW_LIB}/crt2u.o", f"{MINGW_GCC}/crtbegin.o",
                f"({MINGW_GCC}/libstdc++.a)string-inst.o", f"({MINGW_GCC}/libssp.a)ssp.o",
                f"({MINGW_GCC}/libgcc.a)_chkstk_ms.o", f"({MINGW_GCC}/libgcc_eh.a)unwind-seh.o",
                f"({MINGW_LIB}/libmingwex.a)gdtoa.o",
                f"({MINGW_LIB}/libpthread.a)thread.o", f"({MINGW_LIB}/libkernel32.a)dxxxx.o",
                f"{MINGW_GCC}/crtend.o"],
    "web": ["web/CMakeFiles/orvantel_module.dir/OrvantelModule.cpp.o",
            f"{EMSCRIPTEN_LIB}/libc.a(fmal.o)", f"{EMSCRIPTEN_LIB}/libc++-except.a(string.o)",
            f"{EMSCRIPTEN_LIB}/libc++abi-except.a(cxa_exception.o)",
            f"{EMSCRIPTEN_LIB}/libcompiler_rt.a(addtf3.o)",
            f"{EMSCRIPTEN_LIB}/libunwind-except.a(Unwind-wasm.o)",
            f"{EMSCRIPTEN_LIB}/libdlmalloc.a(dlmalloc.o)"],
    "linux": ["ui/CMakeFiles/orvantel.dir/Orvantel.cpp.o", f"{LINUX_LIB}/Scrt1.o",
              f"{LINUX_LIB}/crti.o", f"{LINUX_GCC}/crtbeginS.o", f"{LINUX_GCC}/libstdc++.so",
              f"{LINUX_LIB}/libQt6Core.so.6", f"{LINUX_LIB}/libGLX.so", f"{LINUX_LIB}/libc.so.6",
              f"({LINUX_GCC}/libgcc.a)_muldc3.o", f"({LINUX_LIB}/libc_nonshared.a)atexit.oS",
              f"{LINUX_GCC}/crtendS.o", f"{LINUX_LIB}/crtn.o",
              "NEEDED libQt6Core.so.6", "NEEDED libstdc++.so.6", "NEEDED libc.so.6"],
}
PACKAGES = {"windows": ["mingw-w64-common", "gcc-12-base"], "web": ["emscripten"],
            "linux": ["gcc-12-base", "libqt6core6", "libglx-dev"]}

# Texts whose licences ask for them in a program's documentation: each part's
# copyright notice and licence, in full, not a path of a Debian system.
LICENCE_TEXTS = {
    "Apache-2.0": "TERMS AND CONDITIONS FOR USE, REPRODUCTION, AND DISTRIBUTION",
    "the LLVM exception": "you may redistribute such embedded portions in such Object form",
    "BSD-2-clause": "Redistributions in binary form must reproduce",
    "the Lucent notice of gdtoa": "Permission to use, copy, modify, and distribute this software "
                                  "and\n its documentation for any purpose and without fee",
    "GCC's runtime library exception": "GCC RUNTIME LIBRARY EXCEPTION",
}


def installed(package):
    return os.path.exists(f"/usr/share/doc/{package}/copyright")


class Notices(unittest.TestCase):
    def make(self, **traces):
        """make_notices.py's output and exit status for the given traces."""
        with tempfile.TemporaryDirectory() as folder:
            arguments = []
            for kind, lines in traces.items():
                path = os.path.join(folder, kind + ".txt")
                with open(path, "w", encoding="utf-8") as trace:
                    trace.write("\n".join(lines) + "\n")
                arguments.append(f"{kind}={path}")
            run = subprocess.run(["/usr/bin/python3", MAKE_NOTICES, *arguments],
                                 capture_output=True, text=True)
        return run

    def need(self, *kinds):
        missing = [p for kind in kinds for p in PACKAGES[kind] if not installed(p)]
        if missing:
            self.skipTest("not installed: " + ", ".join(missing))

    def test_a_library_without_a_rule_stops_the_notices(self):
        for kind, stranger in (("windows", f"({MINGW_GCC}/libquadmath.a)quadmath.o"),
                               ("windows", "/opt/vendor/lib/libextra.a"),
                               ("web", f"{EMSCRIPTEN_LIB}/../../../libfoo.a(foo.o)"),
                               ("linux", f"({LINUX_GCC}/libatomic.a)atomic.o")):
            with self.subTest(stranger=stranger):
                run = self.make(**{kind: ["main.o", stranger]})
                self.assertNotEqual(run.returncode, 0)
                self.assertIn("no notice rule for", run.stderr)
                self.assertEqual(run.stdout, "")

    def test_each_program_lists_what_it_holds_and_nothing_else(self):
        self.need("windows", "web", "linux")
        run = self.make(**TRACES)
        self.assertEqual(run.returncode, 0, run.stderr)
        listing = run.stdout.split("=" * 78)[0]
        windows, rest = listing.split("* The web page", 1)
        web, linux = rest.split("* The Linux program", 1)
        cases = [
            (windows, ["libssp", "libstdc++", "libgcc,", "libgcc_eh", "crtbegin", "mingw-w64 runtime",
                       "winpthreads"], ["glibc", "musl", "Windows only"]),
            (web, ["musl", "libc++,", "libc++abi", "compiler-rt", "libunwind", "dlmalloc"],
             ["libssp", "mingw", "GCC"]),
            (linux, ["libgcc", "crtbegin", "GNU C Library", "libqt6core6", "libstdc++6", "libc6"],
             ["libssp", "libstdc++, GCC's C++ library", "libgcc_eh", "libglx", "libopengl",
              "Windows only",
              "mingw"]),
        ]
        for section, present, absent in cases:
            flat = " ".join(section.split())
            for word in present:
                self.assertTrue(word in flat, f"{word!r} not in: {flat}")
            for word in absent:
                self.assertFalse(word in flat, f"{word!r} in: {flat}")

    def test_every_licence_is_given_in_full(self):
        self.need("windows", "web")
        run = self.make(windows=TRACES["windows"], web=TRACES["web"])
        self.assertEqual(run.returncode, 0, run.stderr)
        for text in (run.stdout, COMMITTED.read_text(encoding="utf-8")):
            self.assertFalse("/usr/share/common-licenses" in text, "a licence given as a path")
            for name, words in LICENCE_TEXTS.items():
                self.assertTrue(words in text, f"no text of {name}")


if __name__ == "__main__":
    unittest.main()
