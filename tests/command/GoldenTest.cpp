// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// Every row of the golden table through the command: the same field texts must
// give the same result or error box text, byte for byte, on every platform.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "command/CalculateCommand.h"

namespace orvantel {
namespace {

// The build passes the table's path; ORVANTEL_GOLDEN_FILE overrides it where the
// tests run from a copy (an emulator's or another machine's file system).
std::string GoldenPath() {
  if (const char* path = std::getenv("ORVANTEL_GOLDEN_FILE")) return path;
  return ORVANTEL_GOLDEN_FILE;
}

std::vector<std::string> SplitTabs(std::string_view line) {
  std::vector<std::string> fields;
  for (;;) {
    const size_t tab = line.find('\t');
    fields.emplace_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

std::string Outcome(const CalculateFields& fields) {
  const CalculateOutcome outcome = OutcomeOf(fields, ",");
  return (outcome.isError ? "error\t" : "result\t") + outcome.text;
}

TEST(Golden, EveryRowGivesItsRecordedText) {
  // Binary, so that no platform turns line ends into anything else.
  std::ifstream file(GoldenPath(), std::ios::binary);
  ASSERT_TRUE(file) << "cannot open " << GoldenPath();
  std::string line;
  ASSERT_TRUE(std::getline(file, line));
  ASSERT_EQ(line, "a\tb\txa\txb\tp\toutcome\ttext");

  int rows = 0;
  int mismatches = 0;
  while (std::getline(file, line)) {
    const std::vector<std::string> f = SplitTabs(line);
    ASSERT_EQ(f.size(), 7u) << "row " << rows + 1 << ": " << line;
    ++rows;
    const std::string expected = f[5] + "\t" + f[6];
    const std::string actual = Outcome({f[0], f[1], f[2], f[3], f[4]});
    if (actual == expected) continue;
    // A few in full say what went wrong; the count says how much.
    if (++mismatches <= 10) {
      ADD_FAILURE() << "a=" << f[0] << " b=" << f[1] << " xa=" << f[2] << " xb=" << f[3]
                    << " p=" << f[4] << "\n  expected: " << expected << "\n  actual:   " << actual;
    }
  }
  EXPECT_EQ(mismatches, 0) << "of " << rows << " rows";
  EXPECT_GE(rows, 2000);
}

}  // namespace
}  // namespace orvantel
