# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""What the harnesses share: the sessions they run the program in (an X server,
a headless sway, a wine prefix, a session bus for the accessibility bus), the
pixel reader, and the driver interface that every journey runs its cases
through. A harness puts tests/ on sys.path from its own folder; shell callers
run the command-line parts with PYTHONPATH set to tests/."""
