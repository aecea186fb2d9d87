// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The results of "Calcular" that every journey types and reads back, the
// window's suites among them: each row's field texts and the result line, for
// "," as the decimal separator. The rows, kJourneyCases, are
// tests/cases/journeys.tsv's, which every other harness reads too.

#include <ostream>
#include <string_view>

#include "tests/shared/FieldTexts.h"

namespace orvantel::test {

struct JourneyCase {
  const char* name;  // letters and digits only: it names a case
  FieldTexts fields;
  std::string_view result;
};

// A row is named by its name, not by its bytes.
inline void PrintTo(const JourneyCase& c, std::ostream* out) { *out << c.name; }

}  // namespace orvantel::test

// After the types it fills in.
#include "tests/cases/JourneyCaseRows.h"  // IWYU pragma: export
