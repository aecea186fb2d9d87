// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "form/FormDescription.h"

#include "form/FormTable.h"

namespace orvantel {

namespace {

constexpr bool IndexedById() {
  for (std::size_t i = 0; i < std::size(form_table::kControls); ++i) {
    if (IndexOf(form_table::kControls[i].id) != i) return false;
  }
  return true;
}
static_assert(IndexedById(), "a control's identifier is its index in the table");

}  // namespace

std::span<const FormControl> FormControls() noexcept { return form_table::kControls; }

const FormControl* FindFormControl(std::string_view name) noexcept {
  for (const FormControl& control : form_table::kControls) {
    if (name == control.name) return &control;
  }
  return nullptr;
}

const FormControl& FormControlOf(ControlId id) noexcept {
  return form_table::kControls[IndexOf(id)];
}

std::optional<ControlId> NamingLabel(ControlId field) noexcept {
  for (const FormControl& control : form_table::kControls) {
    if (control.buddy == field) return control.id;
  }
  return std::nullopt;
}

std::span<const ControlId> CommandInputs() noexcept { return form_table::kInputs; }

InputTexts ReadInputs(const std::function<std::string(ControlId)>& textOf) {
  static_assert(std::size(form_table::kInputs) == 5);
  const auto& in = form_table::kInputs;
  return {textOf(in[0]), textOf(in[1]), textOf(in[2]), textOf(in[3]), textOf(in[4])};
}

std::string_view FormCaption() noexcept { return form_table::kCaption; }

std::string_view FormAccessibleDescription() noexcept { return form_table::kAccessibleDescription; }

FormRect FormClientArea() noexcept {
  return {0, 0, form_table::kClientWidth, form_table::kClientHeight};
}

ScreenPoint DesignedWindowPlace() noexcept { return form_table::kDesignedPlace; }

const Typeface& RoleTypeface(FontRole role) noexcept { return form_table::RoleTypeface(role); }

const Typeface& FormTypeface() noexcept { return form_table::kFormTypeface; }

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
