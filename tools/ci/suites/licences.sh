#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Licence information on every file (reuse lint).
#   sh tools/ci/suites/licences.sh
set -eu
cd "$(dirname "$0")/../../.."
. tools/ci/needs.sh
needs reuse git

reuse lint
