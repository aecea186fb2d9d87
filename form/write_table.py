# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The C++ side of the form: ControlId.h, an identifier per control, which the
front ends name controls by, so that a control the designer file renames or
drops fails their build where they name it; and FormTable.h, every control
with its rules, the typefaces, the window's caption, place and client area,
and the command's inputs, for form/FormDescription.cpp to serve."""

from form_reading import FIELD_KINDS, FONT_ROLES, INPUT_ROLES

_HEADER = "// Generated from form/UMain.ui by form/make_form.py."


def _c_string(text):
    # Universal character names: the compiler writes them as UTF-8, and unlike
    # hexadecimal escapes they never run on into a following digit.
    return '"' + "".join(c if c.isascii() and c.isprintable() and c not in '"\\' else
                         f"\\U{ord(c):08x}" for c in text) + '"'


def _bool(value):
    return "true" if value else "false"


def _pascal(word):
    return word[0].upper() + word[1:]


def _optional_id(name):
    return f"ControlId::{name}" if name else "std::nullopt"


def ids_header(form):
    names = ", ".join(c.name for c in form.controls)
    return "\n".join([
        _HEADER, "#pragma once", "namespace orvantel {",
        "// The form's controls, in the order of its table.",
        f"enum class ControlId : unsigned char {{ {names} }};",
        "}  // namespace orvantel", ""])


def _control(control):
    x, y, width, height = control.place
    return (f"    {{{_c_string(control.name)}, ControlId::{control.name}, "
            f"ControlKind::{_pascal(control.kind)}, "
            f"ControlRole::{_pascal(control.role) if control.role else 'None'}, "
            f"{{{x}, {y}, {width}, {height}}}, FontRole::{_pascal(control.font_role)}, "
            f"{control.max_length}, {_c_string(control.text)}, "
            f"{_c_string(control.accessible_name)}, "
            f"{_c_string(control.accessible_description)}, {control.tab_order}, "
            f"{_bool(control.framed)}, {_bool(control.read_only)}, "
            f"{_bool(control.right_aligned)}, {_optional_id(control.sits_on)}, "
            f"{_optional_id(control.buddy)}, {_bool(control.fits_widest_text)}, "
            f"{_bool(control.selects_on_entry)}, {_bool(control.formula_symbol)}}},")


def _limit_check(control):
    if control.kind not in FIELD_KINDS:
        return []
    return [f"static_assert(FieldMaxLength(FieldKind::{_pascal(control.kind)}) == "
            f"{control.max_length},",
            f'              "form/UMain.ui: the maxLength of {control.name} is not the '
            'FieldMaxLength of its kind");']


def _typefaces(form):
    """Each distinct typeface once, the form's first: roles that share one
    share the object, as a front end that compares them expects."""
    faces = [form.form_typeface]
    for role in FONT_ROLES:
        if form.typefaces[role] not in faces:
            faces.append(form.typefaces[role])
    lines = []
    for index, face in enumerate(faces):
        families = ", ".join(_c_string(f) for f in face.families)
        lines += [f"inline constexpr const char* kFamilies{index}[] = {{{families}}};",
                  f"inline constexpr Typeface kTypeface{index}{{kFamilies{index}, "
                  f"{face.pixel_height}, {_bool(face.bold)}}};"]
    lines += ["inline constexpr const Typeface& kFormTypeface = kTypeface0;",
              "constexpr const Typeface& RoleTypeface(FontRole role) noexcept {",
              "  switch (role) {"]
    for role in FONT_ROLES:
        lines += [f"    case FontRole::{_pascal(role)}:",
                  f"      return kTypeface{faces.index(form.typefaces[role])};"]
    lines += ["  }", "  return kFormTypeface;", "}"]
    return lines


def table_header(form):
    width, height = form.client
    lines = [_HEADER, "#pragma once", "#include <optional>", "",
             '#include "form/FormDescription.h"', "",
             "namespace orvantel::form_table {",
             f"inline constexpr char kCaption[] = {_c_string(form.caption)};",
             "inline constexpr char kAccessibleDescription[] = "
             f"{_c_string(form.accessible_description)};",
             f"inline constexpr int kClientWidth = {width};",
             f"inline constexpr int kClientHeight = {height};",
             f"inline constexpr ScreenPoint kDesignedPlace{{{form.place[0]}, {form.place[1]}}};"]
    lines += _typefaces(form)
    lines += ["inline constexpr FormControl kControls[] = {"]
    lines += [_control(control) for control in form.controls]
    lines += ["};",
              f"// The command's inputs: {', '.join(INPUT_ROLES)}.",
              "inline constexpr ControlId kInputs[] = {"
              + ", ".join(f"ControlId::{c.name}" for c in form.inputs()) + "};"]
    for control in form.controls:
        lines += _limit_check(control)
    lines += ["}  // namespace orvantel::form_table", ""]
    return "\n".join(lines)
