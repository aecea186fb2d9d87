#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""Writes the form's control table, form/FormTable.h, from the designer file
form/UMain.ui: each control's name, kind, place, font role, length limit, texts
and tab order, for every front end to build its window from.

Usage: make_form_table.py UMain.ui OUTPUT.h
The kind and the font role are the designer file's dynamic properties "kind"
and "fontRole". Each entry field's limit is checked against the command's
FieldMaxLength by the compiler, so a designer file that says otherwise does
not build."""

import sys
import xml.etree.ElementTree as ElementTree

KINDS = {"label": "Label", "coefficient": "Coefficient", "exponent": "Exponent",
         "button": "Button", "result": "Result"}
FIELD_KINDS = {"coefficient": "Coefficient", "exponent": "Exponent"}
FONT_ROLES = {"bracket": "Bracket", "letter": "Letter", "operator": "Operator",
              "coefficient": "Coefficient", "exponent": "Exponent", "power": "Power",
              "button": "Button", "caption": "Caption", "result": "Result"}


def fail(message):
    sys.exit(f"make_form_table.py: {message}")


def c_string(text):
    # Universal character names: the compiler writes them as UTF-8, and unlike
    # hexadecimal escapes they never run on into a following digit.
    return '"' + "".join(c if c.isascii() and c.isprintable() and c not in '"\\' else
                         f"\\U{ord(c):08x}" for c in text) + '"'


def property_text(widget, name, kind, default):
    node = widget.find(f"property[@name='{name}']/{kind}")
    return default if node is None else (node.text or "")


def string_property(widget, name):
    return property_text(widget, name, "string", "")


def cpp_bool(value):
    return "true" if value else "false"


def chosen(widget, name, table):
    value = string_property(widget, name)
    if value not in table:
        fail(f"{widget.get('name')}: {name} is {value!r}, not one of {', '.join(table)}")
    return table[value]


def entry(widget, tab_order):
    rect = widget.find("property[@name='geometry']/rect")
    x, y, width, height = (int(rect.find(k).text) for k in ("x", "y", "width", "height"))
    max_length = int(property_text(widget, "maxLength", "number", "0"))
    framed = property_text(widget, "frame", "bool", "true") == "true"
    read_only = property_text(widget, "readOnly", "bool", "false") == "true"
    right_aligned = property_text(widget, "Alignment", "enum", "").endswith("taRightJustify")
    kind = chosen(widget, "kind", KINDS)
    role = chosen(widget, "fontRole", FONT_ROLES)
    return (f"    {{{c_string(widget.get('name'))}, ControlKind::{kind}, "
            f"{{{x}, {y}, {width}, {height}}}, FontRole::{role}, {max_length}, "
            f"{c_string(string_property(widget, 'text'))}, "
            f"{c_string(string_property(widget, 'accessibleName'))}, "
            f"{c_string(string_property(widget, 'accessibleDescription'))}, {tab_order}, "
            f"{cpp_bool(framed)}, {cpp_bool(read_only)}, {cpp_bool(right_aligned)}}},")


def limit_check(widget):
    kind = string_property(widget, "kind")
    if kind not in FIELD_KINDS:
        return []
    name = widget.get("name")
    max_length = int(property_text(widget, "maxLength", "number", "0"))
    return [f"static_assert(FieldMaxLength(FieldKind::{FIELD_KINDS[kind]}) == {max_length},",
            f'              "form/UMain.ui: the maxLength of {name} is not the '
            f'FieldMaxLength of its kind");']


def main(source, output):
    root = ElementTree.parse(source).getroot()
    form = root.find("widget")
    tab_stops = [node.text for node in root.findall("tabstops/tabstop")]
    widgets = {widget.get("name"): widget for widget in form.findall("widget")}
    missing = [name for name in tab_stops if name not in widgets]
    if missing:
        fail(f"tab stops without a control: {', '.join(missing)}")
    size = form.find("property[@name='geometry']/rect")
    lines = ["// Generated from form/UMain.ui by form/make_form_table.py.",
             "#pragma once", '#include "form/FormDescription.h"',
             "namespace orvantel::form_table {",
             f"inline constexpr char kCaption[] = {c_string(string_property(form, 'windowTitle'))};",
             "inline constexpr char kAccessibleDescription[] = "
             f"{c_string(string_property(form, 'accessibleDescription'))};",
             f"inline constexpr int kClientWidth = {int(size.find('width').text)};",
             f"inline constexpr int kClientHeight = {int(size.find('height').text)};",
             "inline constexpr FormControl kControls[] = {"]
    lines += [entry(w, -1) for name, w in widgets.items() if name not in tab_stops]
    lines += [entry(widgets[name], order) for order, name in enumerate(tab_stops)]
    lines += ["};"]
    for widget in widgets.values():
        lines += limit_check(widget)
    lines += ["}  // namespace orvantel::form_table"]
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
