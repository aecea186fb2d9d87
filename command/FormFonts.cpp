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

struct RoleFont {
  FontRole role;
  const Typeface& typeface;
};

// In the order of FontRole.
constexpr RoleFont kRoleFonts[] = {
    {FontRole::Bracket, kBracket},   {FontRole::Letter, kFormula},
    {FontRole::Operator, kFormula},  {FontRole::Coefficient, kFormula},
    {FontRole::Exponent, kExponent}, {FontRole::Power, kPower},
    {FontRole::Button, kFormFont},   {FontRole::Caption, kFormFont},
    {FontRole::Result, kPower},
};

constexpr bool InRoleOrder() {
  for (std::size_t i = 0; i < std::size(kRoleFonts); ++i) {
    if (static_cast<std::size_t>(kRoleFonts[i].role) != i) return false;
  }
  return true;
}
static_assert(InRoleOrder(), "the table is indexed by role");

const RoleFont& EntryOf(FontRole role) noexcept {
  return kRoleFonts[static_cast<std::size_t>(role)];
}

}  // namespace

const Typeface& RoleTypeface(FontRole role) noexcept { return EntryOf(role).typeface; }

const Typeface& FormTypeface() noexcept { return kFormFont; }

}  // namespace orvantel
