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
that the linker loaded, and for a Linux program the shared libraries that it
needs. Each input outside the build must match a rule below, so that a library
new to a link stops the release until its notice is here. Each licence that a
part's copyright stanzas name is given in full: from the copyright file's own
paragraph of it, or, where that paragraph only points to
/usr/share/common-licenses, from there, once at the end (the notices go where
that folder does not exist)."""

import fnmatch
import os
import re
import subprocess
import sys
import textwrap

# A part of a program: its title and where its text comes from, a key of TEXTS.
PARTS = {
    "mingw-w64": ("The mingw-w64 runtime: start-up code, C extensions, Windows' import "
                  "libraries", "mingw-w64"),
    "winpthreads": ("winpthreads, mingw-w64's POSIX threads, under the C++ library's threads",
                    "winpthreads"),
    "libgcc": ("libgcc, GCC's low-level runtime", "gcc"),
    "libgcc_eh": ("libgcc_eh, GCC's unwinder for exceptions", "gcc"),
    "gcc-start": ("GCC's start-up files (crtbegin, crtend)", "gcc"),
    "libstdc++": ("libstdc++, GCC's C++ library", "gcc"),
    "libssp": ("libssp, GCC's stack protector and checked string functions", "gcc"),
    "glibc-start": ("The GNU C Library's start-up files (Scrt1.o, crti.o, crtn.o) and "
                    "libc_nonshared.a", "glibc-start"),
    "emscripten": ("Emscripten's runtime: the module's JavaScript loader and its support code",
                   "emscripten"),
    "musl": ("Emscripten's C library, built from musl", "musl"),
    "compiler-rt": ("LLVM's compiler-rt, as Emscripten builds it", "compiler-rt"),
    "libcxx": ("LLVM's libc++, as Emscripten builds it", "libcxx"),
    "libcxxabi": ("LLVM's libc++abi, as Emscripten builds it", "libcxxabi"),
    "libunwind": ("LLVM's libunwind, as Emscripten builds it", "libunwind"),
    "dlmalloc": ("dlmalloc, Emscripten's memory allocator", "dlmalloc"),
}

# Where a text comes from: a Debian package's machine-readable copyright file
# and the stanzas of it whose Files patterns are, or start with, one of the
# given ones (and with none of the left-out ones); GCC's runtime library
# exception; or a fixed statement, for files whose licence asks for no notice
# in a program built with them.
TEXTS = {
    "mingw-w64": ("mingw-w64-common", ["*", "mingw-w64-crt/"], []),
    "winpthreads": ("mingw-w64-common", ["mingw-w64-libraries/winpthreads/"],
                    ["mingw-w64-libraries/winpthreads/tests_pthread/"]),
    "gcc": ("gcc-12-base", None, None),
    "glibc-start": (None, "Under the GNU LGPL 2.1 or later, with its exception for these files:\n"
                    "linking them into a program places no condition on the program.", None),
    "emscripten": ("emscripten", ["*", "system/lib/embind/"], []),
    "musl": ("emscripten", ["system/lib/libc/"], []),
    "compiler-rt": ("emscripten", ["system/lib/compiler-rt/"], []),
    # Solaris' support files are not built for WebAssembly.
    "libcxx": ("emscripten", ["system/lib/libcxx/"], ["system/lib/libcxx/src/support/solaris/"]),
    "libcxxabi": ("emscripten", ["system/lib/libcxxabi/"], []),
    "libunwind": ("emscripten", ["system/lib/libunwind/"], []),
    "dlmalloc": ("emscripten", ["system/lib/dlmalloc.c"], []),
}

# Each input outside the build, by its real path, to its part; the first match
# wins. Each archive is named, so that one new to a link has no rule.
RULES = [
    ("/usr/*-w64-mingw32/lib/lib*pthread.a", "winpthreads"),
    ("/usr/*-w64-mingw32/lib/*", "mingw-w64"),
    ("/usr/lib/gcc/*-w64-mingw32/*/libstdc++.a", "libstdc++"),
    ("/usr/lib/gcc/*-w64-mingw32/*/libssp.a", "libssp"),
    ("/usr/lib/gcc/*-w64-mingw32/*/libssp_nonshared.a", "libssp"),
    ("/usr/lib/gcc/*/*/libgcc.a", "libgcc"),
    ("/usr/lib/gcc/*/*/libgcc_eh.a", "libgcc_eh"),
    ("/usr/lib/gcc/*/*/crtbegin*.o", "gcc-start"),
    ("/usr/lib/gcc/*/*/crtend*.o", "gcc-start"),
    ("*/emscripten/cache/sysroot/lib/*/libc.a", "musl"),
    ("*/emscripten/cache/sysroot/lib/*/libcompiler_rt*.a", "compiler-rt"),
    ("*/emscripten/cache/sysroot/lib/*/libc++abi*.a", "libcxxabi"),
    ("*/emscripten/cache/sysroot/lib/*/libc++*.a", "libcxx"),
    ("*/emscripten/cache/sysroot/lib/*/libunwind*.a", "libunwind"),
    ("*/emscripten/cache/sysroot/lib/*/libdlmalloc*.a", "dlmalloc"),
    ("*/emscripten/cache/sysroot/lib/*/lib*.a", "emscripten"),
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


def read_trace(trace):
    """The real paths of the files outside the build that a link loaded, and
    the shared libraries that the program needs (link-trace.sh's `NEEDED
    SONAME` lines): ld's `(ARCHIVE)MEMBER` and wasm-ld's `ARCHIVE(MEMBER)`
    lines name the archive of each member taken, other lines a whole object or
    library."""
    found, needed = set(), set()
    for line in open(trace, encoding="utf-8"):
        line = line.strip()
        if line.startswith("NEEDED "):
            needed.add(line.split(" ", 1)[1])
            continue
        member = re.match(r"^\((.+)\)[^()]+$", line) or re.match(r"^(.+\.a)\([^()]+\)$", line)
        path = member.group(1) if member else line
        if os.path.isabs(path):
            found.add(os.path.realpath(path))
    return found, needed


def is_shared_library(path):
    """An ELF shared object, not a linker script such as libc.so."""
    if not re.search(r"\.so(\.\d+)*$", path):
        return False
    with open(path, "rb") as file:
        return file.read(4) == b"\x7fELF"


def soname(path):
    # readelf's words are the locale's; the tag and the brackets are not.
    dynamic = subprocess.run(["readelf", "-d", path], capture_output=True, text=True, check=True,
                             env=dict(os.environ, LC_ALL="C")).stdout
    found = re.search(r"\(SONAME\).*\[(.+)\]", dynamic)
    return found.group(1) if found else os.path.basename(path)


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


# The texts of /usr/share/common-licenses that the copyright files point to,
# given once at the end of the notices.
COMMON_LICENCES = {}


def common_licence(block):
    """A licence paragraph whose text is only a pointer to
    /usr/share/common-licenses, pointing instead to the end of the notices,
    where that file's text is."""
    found = re.search(r"/usr/share/common-licenses/([\w.+-]+)", "\n".join(block))
    if not found:
        return None
    COMMON_LICENCES[found.group(1)] = open(found.group(0), encoding="utf-8").read().strip("\n")
    return f"{block[0]}\n Its full text is at the end of this file."


def stanzas_text(package, wanted, left_out):
    path = f"/usr/share/doc/{package}/copyright"
    blocks = paragraphs(path)
    chosen, named, inline = [], [], set()
    licences = {}
    for block in blocks:
        files, licence = field(block, "Files"), field(block, "License")
        if files is None and licence is not None:
            # Copyright files differ in the case of a name (BSD-2-clause, BSD-2-Clause).
            licences.setdefault(licence[0].lower(), block)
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
                if len(licence) > 1:
                    inline.add(licence[0].lower())
    if not chosen:
        sys.exit(f"make_notices.py: {path} has no stanza for {wanted}")
    texts = ["\n".join(block) for block in chosen]
    for name in dict.fromkeys(named):
        block = licences.get(name.lower())
        if block is not None:
            texts.append(common_licence(block) or "\n".join(block))
        elif name.lower() not in inline:
            sys.exit(f"make_notices.py: {path} names the licence {name} and holds no text of it")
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


def text_of(key):
    package, wanted, left_out = TEXTS[key]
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
        inputs, needed = read_trace(trace)
        shared = {path for path in inputs if is_shared_library(path)}
        # A linker script named lib*.so (libc.so, libm.so) only names other inputs.
        inputs -= {path for path in inputs if path.endswith(".so") and path not in shared}
        if kind == "linux":
            # Libraries that the link was offered but the program does not need
            # (--as-needed dropped them) are no part of it.
            dynamic = shared_library_packages(path for path in shared if soname(path) in needed)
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
    # Each text once, headed by the parts that it covers.
    parts = set().union(*parts_by_program.values())
    titles = {}
    for part in sorted(parts, key=lambda part: PARTS[part][0]):
        titles.setdefault(PARTS[part][1], []).append(PARTS[part][0])
    rule = "=" * 78
    for key, heads in sorted(titles.items(), key=lambda item: item[1][0]):
        out += [rule, *heads, rule, "", text_of(key), ""]
    for name, text in sorted(COMMON_LICENCES.items()):
        out += [rule, f"License: {name}, its full text", rule, "", text, ""]
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main()
