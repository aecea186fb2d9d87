# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The designer file form/UMain.ui read once, into the model that every writer
of the form's data takes its values from: the window, its typefaces, and each
control with every rule that a front end follows for it.

Designer's own properties say what they can (geometry, text, maxLength, frame,
readOnly, accessibleName, buddy); dynamic properties say the rest:
  kind            label, coefficient, exponent, button or result
  fontRole        which of the form's typefaces the text is set in
  role            a, b, xa, xb, p, result or calculate: what the command takes
                  it as; labels have none
  sitsOn          the letter a coefficient stands on, which its text shares a
                  baseline with
  fitsWidestText  the field's font shrinks until its widest text fits
  selectsOnEntry  the field's whole text is selected when the keyboard brings
                  the focus to it
  formulaSymbol   a label that draws a part of the formula, which assistive
                  technology skips
The form's own geometry gives the window's designed place and client size, and
its <role>Font properties each role's typeface, as a CSS font would say it."""

import dataclasses
import re
import xml.etree.ElementTree as ElementTree

KINDS = ("label", "coefficient", "exponent", "button", "result")
FIELD_KINDS = ("coefficient", "exponent")
FONT_ROLES = ("bracket", "letter", "operator", "coefficient", "exponent", "power",
              "button", "caption", "result")
# The command's inputs, in the order it takes them.
INPUT_ROLES = ("a", "b", "xa", "xb", "p")
ROLES = INPUT_ROLES + ("result", "calculate")


class FormError(Exception):
    pass


@dataclasses.dataclass(frozen=True)
class Typeface:
    families: tuple  # the designed family first, then those Debian ships
    pixel_height: int  # at 96 pixels per inch
    bold: bool


@dataclasses.dataclass(frozen=True)
class Control:
    name: str
    widget_class: str
    kind: str
    role: str  # empty for labels
    font_role: str
    place: tuple  # left, top, width, height at 96 pixels per inch
    text: str
    accessible_name: str
    accessible_description: str
    max_length: int  # 0: no limit
    tab_order: int  # -1: not a tab stop
    framed: bool
    read_only: bool
    right_aligned: bool
    buddy: str  # a label: the control it names; else empty
    sits_on: str  # a coefficient: the letter it stands on; else empty
    fits_widest_text: bool
    selects_on_entry: bool
    formula_symbol: bool
    element: ElementTree.Element = dataclasses.field(compare=False, repr=False)

    def property(self, name, kind, default=None):
        """A property of the control's element that the model does not name."""
        return _property(self.element, name, kind, default)


@dataclasses.dataclass(frozen=True)
class Form:
    caption: str
    accessible_description: str
    place: tuple  # the window's designed top-left on the screen
    client: tuple  # the client area's width and height at 96 pixels per inch
    form_typeface: Typeface
    typefaces: dict  # font role -> Typeface
    # Those that take no focus first, then the tab stops in their tab order:
    # a window that makes its controls in this order has the form's tab order.
    controls: tuple
    element: ElementTree.Element = dataclasses.field(compare=False, repr=False)

    def control(self, name):
        for control in self.controls:
            if control.name == name:
                return control
        raise FormError(f"no control {name}")

    def by_role(self, role):
        return next(c for c in self.controls if c.role == role)

    def inputs(self):
        """The command's inputs, in the order it takes them."""
        return [self.by_role(role) for role in INPUT_ROLES]


def _property(widget, name, kind, default=None):
    node = widget.find(f"property[@name='{name}']/{kind}")
    return default if node is None else (node.text or "")


def _bool(widget, name, default):
    return _property(widget, name, "bool", "true" if default else "false") == "true"


def _chosen(widget, name, allowed, required=True):
    value = _property(widget, name, "string", "")
    if value == "" and not required:
        return value
    if value not in allowed:
        raise FormError(f"{widget.get('name')}: {name} is {value!r}, "
                        f"not one of {', '.join(allowed)}")
    return value


def _rect(widget):
    rect = widget.find("property[@name='geometry']/rect")
    return tuple(int(rect.find(k).text) for k in ("x", "y", "width", "height"))


_FONT = re.compile(r"(?P<bold>bold )?(?P<px>\d+)px (?P<families>.+)")


def _typeface(widget, name):
    text = _property(widget, name, "string")
    match = _FONT.fullmatch(text or "")
    if not match:
        raise FormError(f"{widget.get('name')}: {name} is {text!r}, not "
                        "'[bold ]<pixels>px <family>, <family>, ...'")
    families = tuple(f.strip().strip('"') for f in match["families"].split(","))
    return Typeface(families, int(match["px"]), bool(match["bold"]))


def _control(widget, tab_order):
    name = widget.get("name")
    kind = _chosen(widget, "kind", KINDS)
    role = _chosen(widget, "role", ROLES, required=kind != "label")
    return Control(
        name=name, widget_class=widget.get("class"), kind=kind, role=role,
        font_role=_chosen(widget, "fontRole", FONT_ROLES), place=_rect(widget),
        text=_property(widget, "text", "string", ""),
        accessible_name=_property(widget, "accessibleName", "string", ""),
        accessible_description=_property(widget, "accessibleDescription", "string", ""),
        max_length=int(_property(widget, "maxLength", "number", "0")),
        tab_order=tab_order, framed=_bool(widget, "frame", True),
        read_only=_bool(widget, "readOnly", False),
        right_aligned=(_property(widget, "Alignment", "enum", "") or "").endswith(
            "taRightJustify"),
        buddy=_property(widget, "buddy", "cstring", ""),
        sits_on=_property(widget, "sitsOn", "cstring", ""),
        fits_widest_text=_bool(widget, "fitsWidestText", False),
        selects_on_entry=_bool(widget, "selectsOnEntry", False),
        formula_symbol=_bool(widget, "formulaSymbol", False),
        element=widget)


def _check(form):
    kinds = {c.name: c.kind for c in form.controls}
    for control in form.controls:
        for what, other in (("buddy", control.buddy), ("sitsOn", control.sits_on)):
            if other and other not in kinds:
                raise FormError(f"{control.name}: {what} names {other}, which the form lacks")
        if control.sits_on and kinds[control.sits_on] != "label":
            raise FormError(f"{control.name}: sitsOn names {control.sits_on}, not a label")
        if control.buddy and control.kind != "label":
            raise FormError(f"{control.name}: only a label names a field by its buddy")
        if control.role in INPUT_ROLES and control.kind not in FIELD_KINDS:
            raise FormError(f"{control.name}: the command's input {control.role} on a "
                            f"{control.kind}, which takes no typing")
        if control.fits_widest_text and control.kind not in FIELD_KINDS:
            raise FormError(f"{control.name}: fitsWidestText on a {control.kind}, "
                            "which takes no typing to fit")
    for role in ROLES:
        holders = [c.name for c in form.controls if c.role == role]
        if len(holders) != 1:
            raise FormError(f"role {role} is held by {holders or 'no control'}, not by one")


def read_form(path):
    root = ElementTree.parse(path).getroot()
    widget = root.find("widget")
    tab_stops = [node.text for node in root.findall("tabstops/tabstop")]
    widgets = {w.get("name"): w for w in widget.findall("widget")}
    missing = [name for name in tab_stops if name not in widgets]
    if missing:
        raise FormError(f"tab stops without a control: {', '.join(missing)}")
    controls = [_control(w, -1) for name, w in widgets.items() if name not in tab_stops]
    controls += [_control(widgets[name], order) for order, name in enumerate(tab_stops)]
    left, top, width, height = _rect(widget)
    form = Form(
        caption=_property(widget, "windowTitle", "string", ""),
        accessible_description=_property(widget, "accessibleDescription", "string", ""),
        place=(left, top), client=(width, height),
        form_typeface=_typeface(widget, "formFont"),
        typefaces={role: _typeface(widget, f"{role}Font") for role in FONT_ROLES},
        controls=tuple(controls), element=widget)
    _check(form)
    return form
