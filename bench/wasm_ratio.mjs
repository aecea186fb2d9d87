// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// Time per (3X + 7Y)^60 through the page's WebAssembly module under node, as a
// ratio to the same command natively, the two runs alternating.
// Usage: node bench/wasm_ratio.mjs NATIVE_calculate_bench SITE_FOLDER [ROUNDS]
import { execFileSync } from "node:child_process";
import { performance } from "node:perf_hooks";
import { loadModule } from "../tests/web/module.mjs";

const [nativeBench, site, rounds = "5"] = process.argv.slice(2);
const orvantel = await loadModule(site);
const fields = ["3", "7", "1", "1", "60", ","];

function nativeNanoseconds() {
  const report = JSON.parse(
    execFileSync(nativeBench, [
      "--benchmark_filter=3X_plus_7Y_pow_60",
      "--benchmark_format=json",
      "--benchmark_min_time=0.5",
    ], { stdio: ["ignore", "pipe", "ignore"] }),
  );
  const [run] = report.benchmarks;
  if (run.time_unit !== "ns") throw new Error(`unexpected unit ${run.time_unit}`);
  return run.real_time;
}

// As many calls as fill half a second, after a warm-up that lets the engine
// optimise the module.
function wasmNanoseconds() {
  if (orvantel.calculate(...fields).isError) throw new Error("(3X + 7Y)^60 failed");
  for (let i = 0; i < 2000; ++i) orvantel.calculate(...fields);
  let calls = 0;
  const start = performance.now();
  let elapsed = 0;
  while (elapsed < 500) {
    for (let i = 0; i < 200; ++i) orvantel.calculate(...fields);
    calls += 200;
    elapsed = performance.now() - start;
  }
  return (elapsed * 1e6) / calls;
}

const ratios = [];
for (let round = 1; round <= Number(rounds); ++round) {
  const native = nativeNanoseconds();
  const wasm = wasmNanoseconds();
  ratios.push(wasm / native);
  console.log(
    `round ${round}: native ${(native / 1000).toFixed(2)} us, ` +
      `wasm ${(wasm / 1000).toFixed(2)} us, ratio ${(wasm / native).toFixed(2)}`,
  );
}
ratios.sort((x, y) => x - y);
console.log(`(3X+7Y)^60 wasm/native: median ratio ${ratios[ratios.length >> 1].toFixed(2)}`);
