// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include <benchmark/benchmark.h>

#include "command/CalculateCommand.h"

namespace {

// The whole command, from the five field texts to the result line: the call the
// web page's module makes, timed natively for comparison.
void Calculate(benchmark::State& state, orvantel::CalculateFields fields) {
  for (auto _ : state) {
    std::string text = orvantel::CalculateResult(fields, ",");
    benchmark::DoNotOptimize(text);
  }
}

BENCHMARK_CAPTURE(Calculate, 3X_plus_7Y_pow_60, {"3", "7", "1", "1", "60"});

}  // namespace

BENCHMARK_MAIN();
