#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""Writes the Windows window's control table from the Qt form ui/UMain.ui, so
that both windows take their places, sizes, texts and tab order from one file.

Usage: make_form_layout.py UMain.ui OUTPUT.h
Tab stops come last, in their tab order, as the dialog manager walks the
controls in their creation order."""

import sys
import xml.etree.ElementTree as ElementTree

KINDS = {
    "QLabel": "ControlKind::Label",
    "QLineEdit": "ControlKind::Field",
    "orvantel::TEditAlign": "ControlKind::Field",
    "QPushButton": "ControlKind::Button",
}


def c_string(text):
    # Universal character names: the compiler writes them as UTF-8, and unlike
    # hexadecimal escapes they never run on into a following digit.
    return '"' + "".join(c if c.isascii() and c.isprintable() and c not in '"\\' else
                         f"\\U{ord(c):08x}" for c in text) + '"'


def string_property(widget, name):
    return property_text(widget, name, "string", "") or ""


def property_text(widget, name, kind, default):
    node = widget.find(f"property[@name='{name}']/{kind}")
    return default if node is None else node.text


def cpp_bool(value):
    return "true" if value else "false"


def entry(widget, tab_order):
    rect = widget.find("property[@name='geometry']/rect")
    x, y, width, height = (int(rect.find(k).text) for k in ("x", "y", "width", "height"))
    max_length = int(property_text(widget, "maxLength", "number", "0"))
    framed = property_text(widget, "frame", "bool", "true") == "true"
    read_only = property_text(widget, "readOnly", "bool", "false") == "true"
    right_aligned = property_text(widget, "Alignment", "enum", "").endswith("taRightJustify")
    return (f"    {{{c_string(widget.get('name'))}, {KINDS[widget.get('class')]}, "
            f"{{{x}, {y}, {width}, {height}}}, {c_string(string_property(widget, 'text'))}, "
            f"{c_string(string_property(widget, 'accessibleName'))}, {max_length}, {tab_order}, "
            f"{cpp_bool(framed)}, {cpp_bool(read_only)}, {cpp_bool(right_aligned)}}},")


def main(source, output):
    root = ElementTree.parse(source).getroot()
    form = root.find("widget")
    tab_stops = [node.text for node in root.findall("tabstops/tabstop")]
    widgets = {widget.get("name"): widget for widget in form.findall("widget")}
    size = form.find("property[@name='geometry']/rect")
    lines = ["// Generated from ui/UMain.ui by win32/make_form_layout.py.",
             "#pragma once", '#include "win32/FormLayout.h"',
             "namespace orvantel::win32::generated {",
             f"inline constexpr char kCaption[] = {c_string(string_property(form, 'windowTitle'))};",
             f"inline constexpr int kClientWidth = {int(size.find('width').text)};",
             f"inline constexpr int kClientHeight = {int(size.find('height').text)};",
             "inline constexpr ControlLayout kControls[] = {"]
    lines += [entry(w, -1) for name, w in widgets.items() if name not in tab_stops]
    lines += [entry(widgets[name], order) for order, name in enumerate(tab_stops)]
    lines += ["};", "}  // namespace orvantel::win32::generated"]
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
