// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// Every row of the golden table through the WebAssembly module: the page must
// give the window's text byte for byte.
// Usage: node tests/web/golden.mjs SITE_FOLDER [GOLDEN_TSV]
import { readFileSync } from "node:fs";
import { loadModule } from "./module.mjs";

const [site, table = new URL("../command/golden/expansions.tsv", import.meta.url)] =
  process.argv.slice(2);
const orvantel = await loadModule(site);

const [header, ...rows] = readFileSync(table, "utf8").split("\n").filter((line) => line !== "");
if (header !== "a\tb\txa\txb\tp\toutcome\ttext") throw new Error(`unexpected header: ${header}`);

let passed = 0;
let failed = 0;
for (const row of rows) {
  const [a, b, xa, xb, p, outcome, text] = row.split("\t");
  const actual = orvantel.calculate(a, b, xa, xb, p, ",");
  if ((actual.isError ? "error" : "result") === outcome && actual.text === text) {
    ++passed;
    continue;
  }
  if (++failed <= 10) {
    console.error(`a=${a} b=${b} xa=${xa} xb=${xb} p=${p}`);
    console.error(`  expected: ${outcome}\t${text}`);
    console.error(`  actual:   ${actual.isError ? "error" : "result"}\t${actual.text}`);
  }
}
console.log(`golden: ${passed} passed, ${failed} failed`);
process.exitCode = failed === 0 && passed >= 2000 ? 0 : 1;
