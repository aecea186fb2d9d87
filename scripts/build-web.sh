#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Builds the web page: the engine and the command compiled to WebAssembly with
# Debian's emscripten, beside the page's HTML, CSS and JavaScript, in
# build/web/web/site. Serve that folder as it is, for example with
#   cd build/web/web/site && python3 -m http.server 8000
# Beside the folder, build/web/web/orvantel.html is the whole page in one file,
# which opens from disk without a server or a network; it carries the licence
# and the third-party notices in a comment.
#   sh scripts/build-web.sh [BUILD_DIR]    (default build/web)
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh emscripten nodejs

# emscripten's JavaScript tools need Debian's node modules (acorn), which a node
# from elsewhere on the PATH does not look for by itself.
NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
export NODE_PATH

build=${1:-build/web}
cmake --preset web -B "$build" >/dev/null
cmake --build "$build"
node web/stamp-worker.mjs "$build/web/site"
node web/single-file.mjs "$build/web/site" "$build/web/single/orvantel_module.js" \
  "$build/web/orvantel.html"
/usr/bin/python3 packaging/notices/page_comment.py "$build/web/orvantel.html" LICENSE \
  packaging/THIRD-PARTY-NOTICES

for file in "$build/web/site/orvantel_module.wasm" "$build/web/site/orvantel_module.js" \
  "$build/web/orvantel.html"; do
  echo "$(basename "$file"): $(wc -c <"$file") bytes, $(gzip -9c "$file" | wc -c) gzipped"
done
