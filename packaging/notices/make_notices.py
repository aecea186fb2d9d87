#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""Writes the third-party notices of the release's programs, from what their
links really took in and from Debian's copyright files of the packages that
those parts come from.
  make_notices.py KIND=TRACE... > THIRD-PARTY-NOTICES
KIND is windows, web or linux; TRACE is a link's `--trace` output
(tools/release/link-trace.sh), which names each archive member and object
that the linker loaded. Each input outside the build must match a rule below,
so that a library new to a link stops the release until its notice is here."""

import fnmatch
import os
import re
import subprocess
import sys
import textwrap

# A part of a program, where its text comes from: a Debian package's
# machine-readable copyright file and the stanzas of it whose Files patterns
# are, or start with, one of the given ones (and with none of the left-out
# ones); or a fixed statement, for libraries whose licence asks for no notice
# in a program built with them.
PARTS = {
    "mingw-w64": ("The mingw-w64 runtime: start-up code, C extensions, Windows' import "
                  "libraries", "mingw-w64-common", ["*", "mingw-w64-crt/"], []),
    "winpthreads": ("winpthreads, mingw-w64's POSIX threads, under the C++ library's threads",
                    "mingw-w64-common", ["mingw-w64-libraries/winpthreads/"],
                    ["mingw-w64-libraries/winpthreads/tests_pthread/"]),
    "gcc": ("GCC's runtime: libgcc, start-up files, libstdc++ (Windows only)", "gcc-12-base",
            None, None),
    "glibc-start": ("The GNU C Library's start-up files (crt1.o, crti.o, crtn.o) and "
                    "libc_nonshared.a", None,
                    "Under the GNU LGPL 2.1 or later, with its exception for these files:\n"
                    "linking them into a program places no condition on the program.", None),
    "emscripten": ("Emscripten's runtime: the module's JavaScript loader and its support code",
                   "emscripten", ["*", "system/lib/embind/"], []),
    "musl": ("Emscripten's C library, built from musl", "emscripten",
             ["system/lib/libc/"], []),
    "compiler-rt": ("LLVM's compiler-rt, as Emscripten builds it", "emscripten",
                    ["system/lib/compiler-rt/"], []),
    "libcxx": ("LLVM's libc++, as Emscripten builds it", "emscripten", ["system/lib/libcxx/"], []),
    "libcxxabi": ("LLVM's libc++abi, as Emscripten builds it", "emscripten",
                  ["system/lib/libcxxabi/"], []),
    "libunwind": ("LLVM's libunwind, as Emscripten builds it", "emscripten",
                  ["system/lib/libunwind/"], []),
    "dlmalloc": ("dlmalloc, Emscripten's memory allocator", "emscripten",
                 ["system/lib/dlmalloc.c"], []),
}

# Each input outside the build, by its real path, to its part; the first match wins.
RULES = [
    ("/usr/*-w64-mingw32/lib/lib*pthread.a", "winpthreads"),
    ("/usr/*-w64-mingw32/lib/*", "mingw-w64"),
    ("/usr/lib/gcc/*-w64-mingw32/*", "gcc"),
    ("*/emscripten/cache/sysroot/lib/*/libc.a", "musl"),
    ("*/emscripten/cache/sysroot/lib/*/libcompiler_rt*.a", "compiler-rt"),
    ("*/emscripten/cache/sysroot/lib/*/libc++abi*.a", "libcxxabi"),
    ("*/emscripten/cache/sysroot/lib/*/libc++*.a", "libcxx"),
    ("*/emscripten/cache/sysroot/lib/*/libunwind*.a", "libunwind"),
    ("*/emscripten/cache/sysroot/lib/*/libdlmalloc*.a", "dlmalloc"),
    ("*/emscripten/cache/sysroot/lib/*/lib*.a", "emscripten"),
    ("/usr/lib/gcc/*-linux-gnu/*", "gcc"),
    ("/usr/lib/*-linux-gnu/crt[1in].o", "glibc-start"),
    ("/usr/lib/*-linux-gnu/Scrt1.o", "glibc-start"),
    ("/usr/lib/*-linux-gnu/libc_nonshared.a", "glibc-start"),
]

PROGRAMS = {
    "windows": "The Windows programs (orvantel.exe, 64-bit and 32-bit), linked statically",
    "web": "The web page (orvantel_module.wasm and orvantel_module.js, and orvantel.html, "
           "which holds them)",
    "linux": "The Linux program (/usr/bin/orvantel in the Debian packages)",
}


def loaded_inputs(trace):
    """The real paths of the files outside the build that a link loaded: ld's
    `(ARCHIVE)MEMBER` and wasm-ld's `ARCHIVE(MEMBER)` lines name the archive
    of each member taken, other lines a whole object or library."""
    found = set()
    for line in open(trace, encoding="utf-8"):
        line = line.strip()
        member = re.match(r"^\((.+)\)[^()]+$", line) or re.match(r"^(.+\.a)\([^()]+\)$", line)
        path = member.group(1) if member else line
        if os.path.isabs(path):
            found.add(os.path.realpath(path))
    return found


def is_shared_library(path):
    """An ELF shared object, not a linker script such as libc.so."""
    if not re.search(r"\.so(\.\d+)*$", path):
        return False
    with open(path, "rb") as file:
        return file.read(4) == b"\x7fELF"


def shared_library_packages(paths):
    """The Debian packages that hold the shared libraries among the inputs;
    dpkg knows some by their paths before the /usr merge (/lib/...)."""
    packages = set()
    for path in paths:
        for known in (path, re.sub(r"^/usr/lib/", "/lib/", path)):
            found = subprocess.run(["dpkg", "-S", known], capture_output=True, text=True)
            if found.returncode == 0:
                packages.add(found.stdout.split(":")[0])
                break
        else:
            sys.exit(f"make_notices.py: no Debian package holds {path}")
    return sorted(packages)


def part_of(path):
    for pattern, part in RULES:
        if fnmatch.fnmatch(path, pattern):
            return part
    sys.exit(f"make_notices.py: no notice rule for {path}; add its part to {__file__}")


def paragraphs(path):
    """A copyright file's paragraphs, each as its field lines."""
    text = open(path, encoding="utf-8").read()
    return [block.split("\n") for block in re.split(r"\n\s*\n", text.strip("\n"))]


def field(paragraph, name):
    """A field's value lines: the first line's rest and its continuation lines."""
    for index, line in enumerate(paragraph):
        if line.startswith(name + ":"):
            rest = [line[len(name) + 1:].strip()]
            for following in paragraph[index + 1:]:
                if not following.startswith((" ", "\t")):
                    break
                rest.append(following.strip())
            return rest
    return None


def licence_names(expression):
    """The licences that a License line names, as a copyright file's own
    License paragraphs are headed: "A or B with X exception" gives A and B."""
    names = []
    for name in re.split(r"\s+(?:or|and)\s+|,\s*", expression):
        names.append(re.sub(r"\s+with\s+.*$", "", name.strip()))
    return [name for name in names if name]


def stanzas_text(package, wanted, left_out):
    path = f"/usr/share/doc/{package}/copyright"
    blocks = paragraphs(path)
    chosen, named = [], []
    licences = {}
    for block in blocks:
        files, licence = field(block, "Files"), field(block, "License")
        if files is None and licence is not None:
            licences.setdefault(licence[0], block)
            continue
        if files is None:
            continue
        patterns = " ".join(files).split()

        def takes(pattern):
            return any(pattern == want or (want.endswith("/") and pattern.startswith(want))
                       for want in wanted) and not any(pattern.startswith(out) for out in left_out)
        if any(takes(pattern) for pattern in patterns):
            chosen.append(block)
            if licence:
                named.extend(licence_names(licence[0]))
    if not chosen:
        sys.exit(f"make_notices.py: {path} has no stanza for {wanted}")
    texts = ["\n".join(block) for block in chosen]
    for name in dict.fromkeys(named):
        if name in licences:
            texts.append("\n".join(licences[name]))
    return "\n\n".join(texts)


def gcc_exception(package):
    """The runtime library exception's text, as Debian's copyright file of
    GCC holds it; the exception lets a program compiled with GCC be
    distributed on its own terms, so this is a courtesy, not a condition."""
    text = open(f"/usr/share/doc/{package}/copyright", encoding="utf-8").read()
    found = re.search(r"GCC RUNTIME LIBRARY EXCEPTION\n.*?requirements of the license of GCC\.\n",
                      text, re.S)
    if not found:
        sys.exit(f"make_notices.py: no runtime library exception in {package}'s copyright file")
    return ("Under the GNU GPL version 3 or later with the GCC Runtime Library Exception\n"
            "3.1, which allows a program compiled with GCC to be distributed on its own\n"
            "terms.\n\n" + found.group(0).rstrip("\n"))


def text_of(part):
    title, package, wanted, left_out = PARTS[part]
    if package is None:
        return wanted
    if wanted is None:
        return gcc_exception(package)
    return (f"As Debian's copyright file of its package {package} gives it:\n\n"
            + stanzas_text(package, wanted, left_out))


def main():
    parts_by_program, dynamic = {}, []
    for argument in sys.argv[1:]:
        kind, trace = argument.split("=", 1)
        inputs = loaded_inputs(trace)
        shared = {path for path in inputs if is_shared_library(path)}
        # A linker script named lib*.so (libc.so, libm.so) only names other inputs.
        inputs -= {path for path in inputs if path.endswith(".so") and path not in shared}
        if kind == "linux":
            dynamic = shared_library_packages(shared)
        parts = parts_by_program.setdefault(kind, set())
        parts.update(part_of(path) for path in inputs - shared)

    out = ["Third-party notices for Orvantel", "",
           "Orvantel is under the MIT licence (LICENSE.txt beside this file, or",
           "/usr/share/doc/orvantel/copyright). Its programs hold parts made by others,",
           "listed here by program, then with their copyright and licence texts. The list",
           "is made by packaging/notices/make_notices.py from what each link really took in.",
           ""]
    for kind in PROGRAMS:
        if kind not in parts_by_program:
            continue
        out += textwrap.wrap(f"* {PROGRAMS[kind]}:", 78, subsequent_indent="  ")
        for part in sorted(parts_by_program[kind], key=lambda part: PARTS[part][0]):
            out += textwrap.wrap(f"- {PARTS[part][0]}", 78, initial_indent="  ",
                                 subsequent_indent="    ")
        if kind == "linux" and dynamic:
            out += textwrap.wrap("It is linked dynamically with these Debian packages, which apt "
                                 "installs with their own copyright files; the package holds "
                                 "nothing of theirs: " + ", ".join(dynamic) + ".", 78,
                                 initial_indent="  ", subsequent_indent="  ")
        out.append("")
    for part in sorted(set().union(*parts_by_program.values()), key=lambda part: PARTS[part][0]):
        rule = "=" * 78
        out += [rule, PARTS[part][0], rule, "", text_of(part), ""]
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main()
