#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# The fuzz targets side by side, a minute each, built with clang.
#   sh tools/ci/suites/fuzzing.sh
set -eu
cd "$(dirname "$0")/../../.."
. tools/ci/needs.sh
needs clang++:clang

ORVANTEL_WERROR=ON bash tools/fuzz/run.sh 60
