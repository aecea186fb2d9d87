// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

// Writes the table of field texts and the window's outcome for each, which the
// golden test checks byte for byte on every platform:
//   make_golden > tests/command/golden/expansions.tsv
// Rows: the documented examples, then seeded random fields of the lengths and
// characters the window lets through (a, b: up to four of "0123456789-";
// xa, xb, p: up to two digits), so every kind of error appears.
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "command/CalculateCommand.h"

namespace {

struct Row {
  std::string a, b, xa, xb, p;
};

const std::vector<Row> kExamples = {
    {"1", "1", "1", "1", "1"},          {"2", "3", "1", "1", "2"},
    {"1", "-1", "1", "1", "3"},         {"-1", "1", "1", "1", "2"},
    {"-2", "1", "1", "1", "1"},         {"2", "3", "0", "1", "2"},
    {"7", "5", "1", "1", "0"},          {"1", "1", "2", "3", "2"},
    {"3", "1", "1", "1", "4"},          {"1", "1", "1", "1", "5"},
    {"10", "1", "1", "1", "15"},        {"1", "1", "1", "1", "24"},
    {"1", "1", "1", "1", "66"},         {"1", "1", "1", "1", "67"},
    {"1", "1", "1", "1", "99"},         {"0", "1", "1", "1", "0"},
    {"0", "1", "1", "1", "2"},          {"1", "0", "1", "1", "2"},
    {"1", "-0", "1", "1", "0"},         {"9999", "1", "1", "1", "77"},
    {"9999", "1", "1", "1", "78"},      {"-999", "1", "1", "1", "78"},
    {"1", "1", "1", "1", ""},           {"-", "1", "1", "1", "1"},
    {"-", "1", "1", "1", ""},           {"1-", "1", "1", "1", "1"},
    {"1", "1", "1", "1", "-1"},         {"1,5", "1", "1", "1", "2"},
    {"1.5", "1", "1", "1", "2"},        {"3", "7", "1", "1", "60"},
    {"9999", "9999", "99", "99", "66"}, {"-999", "-999", "1", "2", "66"},
    {"", "1", "1", "1", "1"},           {"1", "", "1", "1", "1"},
    {"1", "1", "", "1", "1"},           {"1", "1", "1", "", "1"},
};

// Plain modulo draws: the same sequence from any standard library.
struct Draw {
  std::mt19937_64 random{20261222};
  int Below(int n) { return static_cast<int>(random() % static_cast<uint64_t>(n)); }
  std::string Digits(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('0' + Below(10));
    return text;
  }
};

// Mostly whole numbers as typed, one to four characters; now and then any
// string of digits and "-", empty included.
std::string Coefficient(Draw& draw) {
  if (draw.Below(4) == 0) {
    std::string text;
    for (int i = draw.Below(5); i > 0; --i) text += "0123456789-"[draw.Below(11)];
    return text;
  }
  const bool negative = draw.Below(4) == 0;
  // Appended rather than joined with operator+: GCC 12 at -O3 warns falsely
  // (-Wrestrict) on a literal plus a temporary string.
  std::string leading = "1";
  leading += draw.Digits(4);
  const std::string digits = std::to_string(std::stoi(leading) % 10000);
  const int length = 1 + draw.Below(negative ? 3 : 4);
  std::string text = negative ? "-" : "";
  text += digits.substr(0, std::min<size_t>(length, digits.size()));
  return text;
}

std::string TwoDigits(Draw& draw, int emptyOneIn) {
  if (draw.Below(emptyOneIn) == 0) return "";
  return draw.Digits(1 + draw.Below(2));
}

}  // namespace

int main() {
  std::vector<Row> rows = kExamples;
  Draw draw;
  while (rows.size() < 3000) {
    Row row;
    row.a = Coefficient(draw);
    row.b = Coefficient(draw);
    row.xa = TwoDigits(draw, 20);
    row.xb = TwoDigits(draw, 20);
    row.p = TwoDigits(draw, 30);
    rows.push_back(row);
  }

  std::cout << "a\tb\txa\txb\tp\toutcome\ttext\n";
  for (const Row& row : rows) {
    const orvantel::CalculateOutcome outcome =
        orvantel::OutcomeOf({row.a, row.b, row.xa, row.xb, row.p}, ",");
    std::cout << row.a << '\t' << row.b << '\t' << row.xa << '\t' << row.xb << '\t' << row.p << '\t'
              << (outcome.isError ? "error" : "result") << '\t' << outcome.text << '\n';
  }
}
