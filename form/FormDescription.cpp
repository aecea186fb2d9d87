// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "form/FormDescription.h"

#include "form/FormTable.h"

namespace orvantel {

std::span<const FormControl> FormControls() noexcept { return form_table::kControls; }

const FormControl* FindFormControl(std::string_view name) noexcept {
  for (const FormControl& control : form_table::kControls) {
    if (name == control.name) return &control;
  }
  return nullptr;
}

std::string_view FormCaption() noexcept { return form_table::kCaption; }

std::string_view FormAccessibleDescription() noexcept { return form_table::kAccessibleDescription; }

FormRect FormClientArea() noexcept {
  return {0, 0, form_table::kClientWidth, form_table::kClientHeight};
}

std::optional<FieldKind> EntryFieldKind(ControlKind kind) noexcept {
  switch (kind) {
    case ControlKind::Coefficient:
      return FieldKind::Coefficient;
    case ControlKind::Exponent:
      return FieldKind::Exponent;
    default:
      return std::nullopt;
  }
}

}  // namespace orvantel
