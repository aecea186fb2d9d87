// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// Loads the built WebAssembly module under node, from the page's folder.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";

export async function loadModule(site) {
  const folder = resolve(site);
  const createOrvantelModule = createRequire(import.meta.url)(join(folder, "orvantel_module.js"));
  // Handing over the bytes keeps the loader from fetching a file path as a URL.
  return createOrvantelModule({ wasmBinary: readFileSync(join(folder, "orvantel_module.wasm")) });
}
