# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The form as its designer file states it, read here on its own rather than
through the generator that writes the page from it, for the tests to compare
the drawn page with: each box at the desktop size and on a phone, each text's
pixel size, and the tab order."""

import pathlib
import re
import xml.etree.ElementTree as ElementTree

UI = pathlib.Path(__file__).resolve().parents[2] / "form" / "UMain.ui"


def _value(widget, name, kind):
    node = widget.find(f"property[@name='{name}']/{kind}")
    return None if node is None else node.text


def _number(widget, name):
    value = _value(widget, name, "number")
    return None if value is None else int(value)


def _rect(widget):
    rect = widget.find("property[@name='geometry']/rect")
    return [int(rect.find(k).text) for k in ("x", "y", "width", "height")]


def _form():
    root = ElementTree.parse(UI).getroot()
    return root, root.find("widget")


def tab_order():
    return [node.text for node in _form()[0].findall("tabstops/tabstop")]


def kinds():
    return {w.get("name"): _value(w, "kind", "string") for w in _form()[1].findall("widget")}


def boxes(phone_width=None):
    """Each control's [left, top, width, height] within the form, and the form's
    own as "Form1" (at 0, 0): at the desktop size, or, given the form's width
    on a phone, as the phone properties change them (None where a height ends
    with the text)."""
    form = _form()[1]
    width, height = _rect(form)[2:]
    if phone_width is None:
        result = {w.get("name"): _rect(w) for w in form.findall("widget")}
        result[form.get("name")] = [0, 0, width, height]
        return result
    result = {form.get("name"): [0, 0, phone_width, height + (_number(form, "phoneTaller") or 0)]}
    for widget in form.findall("widget"):
        left, top, w, h = _rect(widget)
        right = _number(widget, "phoneRight")
        if right is not None and _value(widget, "phoneKeepsLeft", "bool") == "true":
            w = phone_width - left - right
        elif right is not None:
            left = phone_width - right - w
        top += _number(widget, "phoneDown") or 0
        h = _number(widget, "phoneHeight") or h
        if _value(widget, "phoneHeightFitsText", "bool") == "true":
            h = None
        result[widget.get("name")] = [left, top, w, h]
    return result


def pixel_sizes(phone=False):
    """Each control's designed text size in pixels."""
    form = _form()[1]
    sizes = {}
    for widget in form.findall("widget"):
        font = _value(form, _value(widget, "fontRole", "string") + "Font", "string")
        sizes[widget.get("name")] = int(re.search(r"(\d+)px", font)[1])
        if phone and _number(widget, "phonePixelHeight") is not None:
            sizes[widget.get("name")] = _number(widget, "phonePixelHeight")
    return sizes
