#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Builds the web page: the engine and the command compiled to WebAssembly with
# Debian's emscripten, beside the page's HTML, CSS and JavaScript, in
# build/web/web/site. Serve that folder as it is, for example with
#   cd build/web/web/site && python3 -m http.server 8000
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh emscripten nodejs

# emscripten's JavaScript tools need Debian's node modules (acorn), which a node
# from elsewhere on the PATH does not look for by itself.
NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
export NODE_PATH

emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DORVANTEL_BUILD_UI=OFF -DORVANTEL_BUILD_TESTS=OFF -DORVANTEL_BUILD_BENCH=OFF >/dev/null
cmake --build build/web

for file in build/web/web/site/orvantel_module.wasm build/web/web/site/orvantel_module.js; do
  echo "$(basename "$file"): $(wc -c <"$file") bytes, $(gzip -9c "$file" | wc -c) gzipped"
done
