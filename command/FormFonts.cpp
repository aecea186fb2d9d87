// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "command/FormFonts.h"

namespace orvantel {

namespace {

constexpr Typeface kFormFont{{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, 11, true};
constexpr Typeface kBracket{{"Century", "Liberation Serif", "DejaVu Serif"}, 69, false};
constexpr Typeface kFormula{{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, 21, false};
constexpr Typeface kExponent{{"Arial Black", "DejaVu Sans", "Liberation Sans"}, 11, true};
constexpr Typeface kPower{{"Arial Black", "DejaVu Sans", "Liberation Sans"}, 16, true};

struct ControlFont {
  std::string_view control;
  const Typeface& typeface;
};

constexpr ControlFont kControlFonts[] = {
    {"Label1", kBracket}, {"Label5", kBracket}, {"Label2", kFormula}, {"Label3", kFormula},
    {"Label4", kFormula}, {"eda", kFormula},    {"edb", kFormula},    {"edxa", kExponent},
    {"edxb", kExponent},  {"edxp", kPower},     {"edres", kPower},
};

}  // namespace

const Typeface& FormTypeface() noexcept { return kFormFont; }

const Typeface& ControlTypeface(std::string_view control) noexcept {
  for (const ControlFont& entry : kControlFonts) {
    if (entry.control == control) return entry.typeface;
  }
  return kFormFont;
}

}  // namespace orvantel
