#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Every test under valgrind's memcheck, from a build of its own.
#   sh tools/ci/suites/memcheck.sh
set -eu
cd "$(dirname "$0")/../../.."
. tools/ci/needs.sh
needs valgrind

sh tools/valgrind/run.sh
