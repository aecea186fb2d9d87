// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// Writes the built folder's service worker: sw.js of this folder with the list
// of the page's files and a version drawn from their names and bytes, so the
// same files give the same worker, and any change gives a new one. The page
// names its files with the version ("orvantel.css?v=..."), so no cache of a
// browser's own (Firefox keeps a stylesheet by its address) gives it a file of
// another build, and the worker answers each from that version's cache.
// Usage: node web/stamp-worker.mjs SITE_FOLDER
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [site] = process.argv.slice(2);
const worker = "sw.js";
const files = readdirSync(site)
  .filter((name) => name !== worker)
  .sort();
// The page is hashed without the marks an earlier run gave it, so that the
// same files give the same version however often the folder is stamped.
const page = join(site, "index.html");
const unmarked = readFileSync(page, "utf8").replace(/\?v=[0-9a-f]+"/g, '"');
const hash = createHash("sha256");
for (const name of files) {
  const bytes = name === "index.html" ? unmarked : readFileSync(join(site, name));
  hash.update(`${name}\0`).update(bytes);
}
const version = hash.digest("hex").slice(0, 16);

let markup = unmarked;
for (const name of files) markup = markup.replaceAll(`="${name}"`, `="${name}?v=${version}"`);
writeFileSync(page, markup);

const template = readFileSync(new URL(worker, import.meta.url), "utf8");
const constants = [
  `const version = ${JSON.stringify(version)};`,
  // "./" is the folder's address, which a server answers with index.html.
  `const files = ${JSON.stringify(["./", ...files])};`,
].join("\n");
writeFileSync(join(site, worker), template.replace('"use strict";\n', `"use strict";\n\n${constants}\n`));
console.log(`${worker}: version ${version}, ${files.length} files`);
