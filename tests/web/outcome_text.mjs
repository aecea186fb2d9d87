// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// The module hands its text to JavaScript in pieces, runs of ASCII and runs of
// other characters in turn: decimal separators of two, three and four UTF-8
// bytes, one or two together, put such runs next to ² and ³, and an
// error's text comes back whole.
// Usage: node tests/web/outcome_text.mjs SITE_FOLDER
import { loadModule } from "./module.mjs";

const [site] = process.argv.slice(2);
const orvantel = await loadModule(site);

const cases = [
  [["1٫5", "1", "1", "1", "2", "٫"], false, "2٫25X² + 3X.Y + Y²"],
  [["1€5", "1", "1", "1", "3", "€"], false, "3€375X³ + 6€75X².Y + 4€5X.Y² + Y³"],
  [["1😀5", "2", "1", "1", "2", "😀"], false, "2😀25X² + 6X.Y + 4Y²"],
  [["1€٫5", "1", "1", "1", "2", "€٫"], false, "2€٫25X² + 3X.Y + Y²"],
  [["0€5", "1", "2", "3", "1", "€"], false, "0€5X² + Y³"],
  [["a", "1", "1", "1", "2", ","], true, "'a' is not a valid floating point value."],
];

let failed = 0;
for (const [fields, isError, text] of cases) {
  const actual = orvantel.calculate(...fields);
  if (actual.isError !== isError || actual.text !== text) {
    ++failed;
    console.error(`${JSON.stringify(fields)}: expected ${isError} ${text}`);
    console.error(`  got ${actual.isError} ${actual.text}`);
  }
}
console.log(`outcome texts: ${cases.length - failed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
