#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# emscripten builds the module and the single file; node runs the golden table
# through it, and the page's build steps fail on an edited copy of the form that
# renames a control the page's scripts name. The page's tests run in each engine from Debian's packages, one
# engine at a time (two WebKit windows take each other's keyboard focus):
# chromium with chromedriver and WebKitGTK's MiniBrowser with WebKitWebDriver
# (in Xvfb with openbox), both driven by python3-selenium (Debian's own python,
# hence /usr/bin/python3), and firefox-esr over WebDriver BiDi with
# python3-websocket; python3-pil reads the pictures, xclip fills WebKit's
# clipboard, locales' localedef makes WebKit's pt_BR locale in a folder of its
# own, and xdotool types the real keys into visible windows.
#   sh tools/ci/suites/web.sh
set -eu
cd "$(dirname "$0")/../../.."
. tools/ci/needs.sh
needs emcc:emscripten node:nodejs chromium chromedriver:chromium-driver firefox-esr \
  WebKitWebDriver:webkit2gtk-driver Xvfb:xvfb openbox xclip xdotool localedef:locales npm
needs_python selenium:python3-selenium websocket:python3-websocket PIL:python3-pil

sh scripts/build-web.sh
node tests/web/golden.mjs build/web/web/site
node tests/web/outcome_text.mjs build/web/web/site
/usr/bin/python3 tests/web/form_edit_test.py
# axe-core, which the colours test reads, is pinned beside Lighthouse.
(cd tests/web/lighthouse && npm ci --no-audit --no-fund)
for engine in chromium firefox webkit; do
  for test in browser_test anywhere_test phone_test real_keys_test colours_test text_settings_test; do
    /usr/bin/python3 tests/web/$test.py build/web/web/site $engine
  done
done
