# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The page's form from the form's model: the controls' markup in the page's
template, their boxes and fonts for the desktop and the phone in its style
sheet, and the module of ids and rules that the page's scripts import.

The phone's layout is stated beside each control that moves there, as dynamic
properties of the designer file (see phone_layout below); a control that
states none keeps its desktop box on the phone."""

import html
import json
import re

from form_reading import FormError

# The name the page's WebAssembly module gives each entry field's kind in its
# FieldKind (web/OrvantelModule.cpp); what the field accepts is the module's rule.
FIELD_KIND_NAMES = {"coefficient": "Coefficient", "exponent": "Exponent"}

# Where the style sheet's phone block takes the phone's boxes.
PHONE_MARKER = "/* @PHONE_BOXES@ */\n"


def escaped(text):
    return html.escape(text, quote=True).replace("&#x27;", "'")


def css_families(face):
    """The families, then the generic family that the last of them belongs to."""
    last = face.families[-1]
    generic = "serif" if "Serif" in last and "Sans" not in last else "sans-serif"
    return "".join(f'"{family}", ' for family in face.families) + generic


def css_font(face):
    return f"{'bold ' if face.bold else ''}{face.pixel_height}px {css_families(face)}"


def named_by(form, label):
    """The tab stop a label names: Designer's buddy."""
    return form.control(label.buddy) if label.kind == "label" and label.buddy else None


def tab_stops(form):
    return sorted((c for c in form.controls if c.tab_order >= 0), key=lambda c: c.tab_order)


def page_order(form):
    """The controls in the page's order, which is its tab order: each label just
    before the control it names, or else, a symbol of the formula read left to
    right, before the first tab stop to its right."""
    stops = tab_stops(form)
    labels = [c for c in form.controls if c.tab_order < 0]

    def before(label):
        named = named_by(form, label)
        if named:
            return named
        return next((s for s in stops if s.place[0] > label.place[0]), None)

    order = []
    for stop in stops:
        order += [label for label in labels if before(label) is stop]
        order.append(stop)
    if len(order) != len(form.controls):
        raise FormError("a label stands after the last tab stop")
    return order


def attribute(name, value):
    return f' {name}="{escaped(value)}"'


def aria_label(form, control):
    """The accessible name, where neither a label nor its own text (a
    button's) says it."""
    name = control.accessible_name
    labelled = (not name or (control.kind == "button" and name == control.text)
                or any(named_by(form, other) is control for other in form.controls))
    return "" if labelled else attribute("aria-label", name)


def element(form, control):
    """One control's element. The entry fields stay read-only until the page's
    script has its module; the coefficients take the full keyboard (phones'
    digit keypads may lack "-"), the exponents the digits."""
    ident = attribute("id", control.name)
    described = (attribute("aria-description", control.accessible_description)
                 if control.accessible_description else "")
    text = escaped(control.text)
    if control.kind == "label":
        named = named_by(form, control)
        if named:
            return f"<label{ident}{attribute('for', named.name)}>{text}</label>"
        return f'<span{ident} aria-hidden="true">{text}</span>'
    if control.kind == "button":
        return (f'<button{ident} type="button"{aria_label(form, control)}{described}>'
                f"{text}</button>")
    markup = f'<input{ident} type="text"'
    if control.kind in FIELD_KIND_NAMES:
        coefficient = control.kind == "coefficient"
        markup += ' inputmode="text"' if coefficient else ' inputmode="numeric"'
        markup += ' enterkeyhint="next"'
        markup += attribute("value", control.text)
        markup += attribute("maxlength", str(control.max_length)) + " readonly"
        if coefficient:
            markup += ' autocomplete="off" autocapitalize="off" spellcheck="false"'
    else:
        markup += attribute("value", control.text)
        if control.read_only:
            markup += " readonly"
    return markup + aria_label(form, control) + described + ">"


def markup(form):
    return "".join(f"  {element(form, control)}\n" for control in page_order(form))


def phone_layout(place, prop):
    """The phone's changes to a box, as the designer file states them, as CSS
    declarations:
      phoneDown            the box lies this many pixels lower than on the
                           desktop
      phoneTaller          the box is this many pixels taller (the form's)
      phoneHeight          the box's height, in pixels
      phoneHeightFitsText  the box ends with its text (the brackets)
      phoneRight           the gap between the box's right edge and the form's,
                           which is as wide as the screen there: the box keeps
                           its width and moves with that edge,
      phoneKeepsLeft       or, with this, keeps its left and stretches
      phonePixelHeight     the text's pixel height
    The moves are the desktop's box changed, so a box moved on the desktop
    moves on the phone too; the sizes are the phone's own (the least a finger
    taps, the least a phone's reader reads)."""

    def number(name):
        value = prop(name, "number")
        return None if value is None else int(value)

    def flag(name):
        return prop(name, "bool", "false") == "true"

    left, top, width, height = place
    rules = []
    right = number("phoneRight")
    if right is not None:
        if flag("phoneKeepsLeft"):
            rules.append(f"width: calc(100% - {left + right}px)")
        else:
            rules += ["left: auto", f"right: {right}px"]
    if number("phoneDown") is not None:
        rules.append(f"top: {top + number('phoneDown')}px")
    if number("phoneTaller") is not None:
        rules.append(f"height: {height + number('phoneTaller')}px")
    if number("phoneHeight") is not None:
        rules.append(f"height: {number('phoneHeight')}px")
    if flag("phoneHeightFitsText"):
        rules.append("height: auto")
    if number("phonePixelHeight") is not None:
        rules.append(f"font-size: {number('phonePixelHeight')}px")
    return rules


def rule(selector, declarations, indent=""):
    body = "".join(f"{indent}  {d};\n" for d in declarations)
    return f"{indent}{selector} {{\n{body}{indent}}}\n"


def desktop_style(form):
    width, height = form.client
    css = ("/* The form's boxes and fonts at 96 dpi, written by the build from the form's\n"
           "   description; the rules after them are the page's own. */\n")
    css += f":root {{\n  --sans: {css_families(form.form_typeface)};\n}}\n\n"
    css += rule("#Form1", [f"width: {width}px", f"height: {height}px",
                           f"font: {css_font(form.form_typeface)}"])
    for control in form.controls:
        left, top, w, h = control.place
        declarations = [f"left: {left}px", f"top: {top}px", f"width: {w}px", f"height: {h}px",
                        f"font: {css_font(form.typefaces[control.font_role])}"]
        if control.right_aligned:
            declarations.append("text-align: right")
        css += "\n" + rule(f"#{control.name}", declarations)
    return css + "\n"


def phone_style(form):
    """The phone's boxes, for the style sheet's phone block: the form's, then
    each control's that moves."""

    def form_property(name, kind, default=None):
        node = form.element.find(f"property[@name='{name}']/{kind}")
        return default if node is None else (node.text or "")

    css = "  /* The phone's boxes, from the form's description. */\n"
    for selector, place, prop in [("#Form1", (0, 0) + form.client, form_property)] + [
            (f"#{c.name}", c.place, c.property) for c in form.controls]:
        declarations = phone_layout(place, prop)
        if declarations:
            css += rule(selector, declarations, "  ") + "\n"
    return css


def style(form, sheet):
    if sheet.count(PHONE_MARKER) != 1:
        raise FormError(f"the style sheet has not one {PHONE_MARKER.strip()}")
    return desktop_style(form) + sheet.replace(PHONE_MARKER, phone_style(form))


# The module's own exports, besides one per control.
MODULE_EXPORTS = ("controls", "tabOrder", "inputs", "entryFields")
_IDENTIFIER = re.compile(r"[A-Za-z_$][A-Za-z0-9_$]*")


def module(form):
    """The page's module: one export per control, named as the control, with
    the rules the page follows for it; and the orders the page needs."""
    for control in form.controls:
        if not _IDENTIFIER.fullmatch(control.name) or control.name in MODULE_EXPORTS:
            raise FormError(f"{control.name}: the page's module cannot name a control so")
    lines = ["// Written by the build from the form's description (form/UMain.ui): the",
             "// page's controls by their names, each with the rules the page follows",
             "// for it. Edit the designer file, not this one.", ""]
    for control in form.controls:
        data = {"id": control.name, "kind": control.kind}
        if control.role:
            data["role"] = control.role
        if control.kind in FIELD_KIND_NAMES:
            data["fieldKind"] = FIELD_KIND_NAMES[control.kind]
        if control.sits_on:
            data["sitsOn"] = control.sits_on
        if control.tab_order >= 0:
            data["fitsWidestText"] = control.fits_widest_text
            data["selectsOnEntry"] = control.selects_on_entry
        lines.append(f"export const {control.name} = Object.freeze({json.dumps(data)});")
    stops = tab_stops(form)
    lines += [
        "",
        "// Every control of the form, in the page's order.",
        f"export const controls = Object.freeze([{', '.join(c.name for c in page_order(form))}]);",
        "// The focus order, which is the form's tab order.",
        f"export const tabOrder = Object.freeze([{', '.join(c.name for c in stops)}]);",
        "// The command's inputs, in the order it takes them.",
        f"export const inputs = Object.freeze([{', '.join(c.name for c in form.inputs())}]);",
        "// The fields the reader types into.",
        "export const entryFields = Object.freeze(tabOrder.filter((c) => c.fieldKind));",
        "",
    ]
    return "\n".join(lines)


def fill(page, marker, text):
    if marker not in page:
        raise FormError(f"the page's template has no {marker.strip()}")
    return page.replace(marker, text)


def page_texts(form, program_name, template, sheet):
    """The page (from its template), its style sheet (the form's boxes and fonts
    with the page's own sheet) and its module of the form, as texts."""
    with open(template, encoding="utf-8") as source:
        page = source.read()
    page = fill(page, "@CAPTION@", escaped(form.caption))
    page = fill(page, "@DESCRIPTION@", escaped(form.accessible_description))
    page = fill(page, "@CONTROLS@\n", markup(form))
    page = fill(page, "@PROGRAM_NAME@", escaped(program_name))
    with open(sheet, encoding="utf-8") as source:
        css = style(form, source.read())
    return page, css, module(form)
