#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The release's build information: tools/release/tool-versions.sh names the
package of each tool or stops, and tools/release/build-inputs.sh finds the
packages whose files a build read, its headers and its link's inputs, or stops
at a file that no package holds.

Usage: build_info_test.py (needs gcc, ninja and dpkg)"""

import os
import pathlib
import subprocess
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
TOOL_VERSIONS = ROOT / "tools" / "release" / "tool-versions.sh"
BUILD_INPUTS = ROOT / "tools" / "release" / "build-inputs.sh"


def run(*command):
    return subprocess.run([str(part) for part in command], capture_output=True, text=True)


def package_of(path):
    return run("dpkg", "-S", path).stdout.split(":")[0]


class ToolVersions(unittest.TestCase):
    def test_each_name_gives_its_package_or_the_list_stops(self):
        cases = [  # names, the packages listed (None: it stops)
            # dpkg knows gzip by its path before the /usr merge, /bin/gzip.
            (["gzip", "sh"], {"gzip", "dash"}),
            (["/usr/bin/gzip", "dpkg"], {"gzip", "dpkg"}),
            (["gzip", "orvantel-no-such-tool", "sh"], None),
            (["orvantel-no-such-package:amd64"], None),
        ]
        for names, packages in cases:
            with self.subTest(names=names):
                result = run("sh", TOOL_VERSIONS, *names)
                if packages is None:
                    self.assertNotEqual(result.returncode, 0)
                    self.assertEqual(result.stdout, "")
                    self.assertIn("orvantel-no-such", result.stderr)
                else:
                    self.assertEqual(result.returncode, 0, result.stderr)
                    listed = [line.split() for line in result.stdout.splitlines()]
                    self.assertEqual({line[0] for line in listed}, packages)
                    self.assertTrue(all(len(line) == 3 for line in listed), result.stdout)


class BuildInputs(unittest.TestCase):
    def build(self, folder):
        """A one-file ninja build whose compile reads a C library header,
        as a release build records its headers."""
        source = os.path.join(folder, "main.c")
        with open(source, "w", encoding="utf-8") as out:
            out.write("#include <stdio.h>\nint main(void) { return puts(\"\") < 0; }\n")
        with open(os.path.join(folder, "build.ninja"), "w", encoding="utf-8") as out:
            out.write("rule cc\n  command = gcc -MD -MF $out.d -c $in -o $out\n"
                      "  depfile = $out.d\n  deps = gcc\n"
                      f"build main.o: cc {source}\n")
        subprocess.run(["ninja", "-C", folder], check=True, capture_output=True)

    def inputs(self, folder, *trace):
        path = os.path.join(folder, "trace.txt")
        with open(path, "w", encoding="utf-8") as out:
            out.write("\n".join(trace) + "\n")
        return run("sh", BUILD_INPUTS, folder, path)

    def test_headers_and_link_inputs_name_their_packages(self):
        crti = next(path for path in ("/usr/lib/x86_64-linux-gnu/crti.o",
                                      "/usr/lib/aarch64-linux-gnu/crti.o") if os.path.exists(path))
        with tempfile.TemporaryDirectory() as folder:
            self.build(folder)
            result = self.inputs(folder, "main.o", crti, f"({crti})crti.o")
        self.assertEqual(result.returncode, 0, result.stderr)
        packages = {line.split(":")[0] for line in result.stdout.splitlines()}
        # stdio.h and crti.o are the C library's; the build's own main.o is none.
        self.assertIn(package_of(crti), packages)
        self.assertIn(package_of("/usr/include/stdio.h"), packages)

    def test_a_file_that_no_package_holds_stops_it(self):
        with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as other:
            self.build(folder)
            stray = os.path.join(other, "libstray.a")
            open(stray, "w").close()
            result = self.inputs(folder, f"({stray})stray.o")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("no Debian package holds", result.stderr)


if __name__ == "__main__":
    unittest.main()
