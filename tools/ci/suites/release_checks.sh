#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# release.sh refuses, before it builds, what it cannot make right: no git, a
# tree unlike its commit, no root nor sudo. The notices name every runtime part
# a program links, and only those, with every licence's text; the build
# information lists every tool and package, or stops.
#   sh tools/ci/suites/release_checks.sh
set -eu
cd "$(dirname "$0")/../../.."
. tools/ci/needs.sh
needs_root "to run release.sh as another user"
needs git setpriv x86_64-w64-mingw32-g++-posix:g++-mingw-w64-x86-64-posix emcc:emscripten

sh tools/release/preflight-test.sh
/usr/bin/python3 tests/release/notices_test.py
/usr/bin/python3 tests/release/build_info_test.py
