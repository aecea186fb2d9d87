#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# The engine's texts with x87 arithmetic, as i386 has it (FLT_EVAL_METHOD 2),
# built for the purpose in build/x87.
#   sh tools/ci/suites/x87.sh
set -eu
cd "$(dirname "$0")/../../.."
. tools/ci/needs.sh
case $(uname -m) in x86_64 | i?86) ;; *) skip "x87 arithmetic is x86's" ;; esac
needs cmake ninja

cmake -S . -B build/x87 -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANTEL_BUILD_UI=OFF \
  -DORVANTEL_BUILD_BENCH=OFF -DORVANTEL_WERROR=ON -DCMAKE_CXX_FLAGS=-mfpmath=387 >/dev/null
cmake --build build/x87
ctest --test-dir build/x87 --output-on-failure
