// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// Links the page's scripts as the ES modules they are written as, so that an
// import the module it names does not provide (a control renamed in the form's
// description) fails the build, naming it; then writes each as the plain
// script the page loads (the imports gone, the exports plain declarations),
// so that they share one scope, in the order given, as the page's script
// elements load them: a plain script keeps its own address (the build's mark
// on it) and inlines into the page as one file.
// A module imports another by "./NAME", the name of one given here.
// Usage: node --experimental-vm-modules web/page_scripts.mjs OUT_FOLDER MODULE...
import { readFileSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";
import vm from "node:vm";

const [folder, ...paths] = process.argv.slice(2);
const sources = new Map(paths.map((path) => [basename(path), readFileSync(path, "utf8")]));

const importLine = /^import \{([^}]*)\} from "\.\/([^"]+)";\n/gm;
const exportWord = /^export (?=(?:const|let|function|class) )/gm;

function plain(name, source) {
  const script = source.replace(importLine, (line, names) => {
    if (/\bas\b/.test(names)) throw new Error(`${name}: an import renames: ${line.trim()}`);
    return "";
  }).replace(exportWord, "");
  const left = /^\s*(import|export)\b.*$/m.exec(script);
  if (left) throw new Error(`${name}: a plain script cannot say: ${left[0].trim()}`);
  return script;
}

const context = vm.createContext({});
const modules = new Map();
for (const [name, source] of sources) {
  modules.set(name, new vm.SourceTextModule(source, { identifier: name, context }));
}
try {
  for (const [name, module] of modules) {
    await module
      .link((specifier) => {
        const found = modules.get(specifier.replace(/^\.\//, ""));
        if (!found) throw new Error(`no page script ${specifier}`);
        return found;
      })
      .catch((error) => {
        throw new Error(`${name}: ${error.message}`);
      });
  }
  for (const [name, source] of sources) writeFileSync(join(folder, name), plain(name, source));
} catch (error) {
  console.error(`page_scripts: ${error.message}`);
  process.exit(1);
}
