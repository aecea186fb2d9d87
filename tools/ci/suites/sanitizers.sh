#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Every test under the address and undefined-behaviour sanitizers (preset sanitize).
#   sh tools/ci/suites/sanitizers.sh
set -eu
cd "$(dirname "$0")/../../.."
. tools/ci/needs.sh
needs cmake ninja

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize
