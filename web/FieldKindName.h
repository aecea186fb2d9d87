// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

#include "command/FieldRules.h"

namespace orvantel {

// An entry field kind's name on the page: the module's FieldKind value and the
// form markup's data-field both say it.
constexpr std::string_view FieldKindName(FieldKind kind) {
  return kind == FieldKind::Coefficient ? "Coefficient" : "Exponent";
}

}  // namespace orvantel
