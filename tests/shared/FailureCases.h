// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The failures of "Calcular", shared by the command's, the window's, the long
// session's and the Windows window's suites: each row's field texts and the
// error box's text, for "," as the decimal separator. The rows, kFailureCases,
// are tests/cases/failures.tsv's, which every other harness reads too.

#include <ostream>
#include <string_view>
#include <typeinfo>

#include "engine/Errors.h"
#include "tests/shared/FieldTexts.h"

namespace orvantel::test {

struct FailureCase {
  const char* name;  // letters and digits only: it names a test
  FieldTexts fields;
  const std::type_info& kind;
  std::string_view box;
};

// A failing row is named by its name, not by its bytes.
inline void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

}  // namespace orvantel::test

// After the types it fills in.
#include "tests/cases/FailureCaseRows.h"  // IWYU pragma: export
