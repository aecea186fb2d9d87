#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Lighthouse, pinned in tests/web/lighthouse, audits the page the web suite
# built, served: the median of three runs on a phone and on a desktop. Its
# performance score moves with the machine's load, so CI runs it alone.
#   sh tools/ci/suites/lighthouse.sh
set -eu
cd "$(dirname "$0")/../../.."
. tools/ci/needs.sh
needs npm chromium
[ -f build/web/web/site/index.html ] || skip "needs the page that the web suite builds"

(cd tests/web/lighthouse && npm ci --no-audit --no-fund)
/usr/bin/python3 tests/web/lighthouse_test.py build/web/web/site
