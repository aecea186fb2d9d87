// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// Writes the page as one HTML file that opens from disk: the style, the module
// (its loader with the WebAssembly inside) and the page's script inline, a
// policy that allows exactly those by their hashes, and no manifest (a file
// opened from disk is neither installed nor kept by a service worker).
// Usage: node web/single-file.mjs SITE_FOLDER SINGLE_FILE_LOADER OUTPUT_HTML
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [site, loader, output] = process.argv.slice(2);
const read = (path) => readFileSync(path, "utf8");
const hashOf = (text) => `'sha256-${createHash("sha256").update(text).digest("base64")}'`;

function inline(tag, text) {
  if (text.toLowerCase().includes(`</${tag}`)) throw new Error(`${tag} text closes its own tag`);
  return `<${tag}>${text}</${tag}>`;
}

const style = read(join(site, "orvantel.css"));
const pageScripts = ["page_form.js", "form_fit.js", "orvantel.js"];
const scripts = [read(loader), ...pageScripts.map((name) => read(join(site, name)))];
const policy = [
  "default-src 'none'",
  `script-src ${scripts.map(hashOf).join(" ")} 'wasm-unsafe-eval'`,
  // The loader fetches its own embedded module from a data: address.
  "connect-src data:",
  `style-src ${hashOf(style)}`,
  "img-src data:",
].join("; ");

// Each replacement must find its place exactly once.
const replacements = [
  [/<meta http-equiv="Content-Security-Policy"\s+content="[^"]*">/, `<meta http-equiv="Content-Security-Policy" content="${policy}">`],
  [/<link rel="manifest" href="[^"]*">\n/, ""],
  [/<link rel="stylesheet" href="orvantel\.css[^"]*">/, inline("style", style)],
  [/<script src="orvantel_module\.js[^"]*"><\/script>/, inline("script", scripts[0])],
  ...pageScripts.map((name, i) => [
    new RegExp(`<script src="${name.replace(".", "\\.")}[^"]*"></script>`),
    inline("script", scripts[i + 1]),
  ]),
];
let page = read(join(site, "index.html"));
for (const [pattern, text] of replacements) {
  if (!pattern.test(page)) throw new Error(`index.html has no ${pattern}`);
  page = page.replace(pattern, () => text);
}
writeFileSync(output, page);
