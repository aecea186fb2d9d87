# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""What the harnesses share: the sessions they run the program in (an X server,
a headless sway, a wine prefix), the pixel reader, and the driver that a journey
runs its cases through. Harnesses put tests/ on sys.path (kit.path below does it
from a harness's own folder); shell callers run the command-line parts with
PYTHONPATH set to tests/."""
