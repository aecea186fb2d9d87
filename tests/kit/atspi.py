# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""Reads the running program's windows through the accessibility bus.

    atspi.py texts WINDOW   the texts of the labels in WINDOW, one a line
    atspi.py focused        "WINDOW: ROLE NAME" of the control with the focus,
                            ROLE as the enum's name, ROLE_PUSH_BUTTON say
"""

import sys

import pyatspi

PROGRAM = "orvantel"


def windows():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == PROGRAM:
            yield from (window for window in app if window is not None)


def descendants(node, depth=0):
    if depth > 8:
        return
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child, depth + 1)


def texts(title):
    for window in windows():
        if window.name == title:
            for node in descendants(window):
                if node.getRole() == pyatspi.ROLE_LABEL and node.name:
                    print(node.name)


def focused():
    for window in windows():
        for node in descendants(window):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                # The role's name as at-spi words it changes between
                # releases ("push button", later "button"); its enum does not.
                role = pyatspi.Role(node.getRole())
                print(f"{window.name}: {role} {node.name}")


if __name__ == "__main__":
    if sys.argv[1:2] == ["focused"]:
        focused()
    elif sys.argv[1:2] == ["texts"] and len(sys.argv) == 3:
        texts(sys.argv[2])
    else:
        sys.exit(__doc__)
