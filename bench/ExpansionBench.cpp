// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include <benchmark/benchmark.h>

#include "engine/CoefficientText.h"
#include "engine/Expansion.h"
#include "engine/Extended.h"

namespace {

void ExpandPower(benchmark::State& state, orvantel::ExpansionInput input) {
  const auto terms = static_cast<double>(input.p + 1);
  for (auto _ : state) {
    std::string text = orvantel::ExpandBinomial(input, ",");
    benchmark::DoNotOptimize(text);
  }
  state.counters["ns_per_term"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * terms,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(ExpandPower, 2X_plus_3Y_pow_2, {2, 1, 3, 1, 2});
BENCHMARK_CAPTURE(ExpandPower, 3X_plus_7Y_pow_20, {3, 1, 7, 1, 20});
BENCHMARK_CAPTURE(ExpandPower, 3X_plus_7Y_pow_60, {3, 1, 7, 1, 60});
BENCHMARK_CAPTURE(ExpandPower, X_plus_Y_pow_66, {1, 1, 1, 1, 66});

void FormatCoefficient(benchmark::State& state, double value) {
  for (auto _ : state) {
    std::string text = orvantel::FormatCoefficient(orvantel::FromDouble(value), ",");
    benchmark::DoNotOptimize(text);
  }
}

BENCHMARK_CAPTURE(FormatCoefficient, whole, 7219428434016265740.0);
BENCHMARK_CAPTURE(FormatCoefficient, large, 4.23e50);
BENCHMARK_CAPTURE(FormatCoefficient, fraction, 0.1);

}  // namespace

BENCHMARK_MAIN();
