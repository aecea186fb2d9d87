// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QLineEdit;

namespace orvantel {

enum class FieldKind;

// Takes the frameless field's font down from its designed pixel size to the
// largest at which the widest typed text shows whole. The designed fonts' digits
// fit at the designed size; the free families that stand in for them have wider
// digits, and at 21 pixels four of them overflow a coefficient field. Only the
// size changes: the family stays the one the rest of the formula is drawn in.
void FitFontToWidestText(QLineEdit& field, FieldKind kind);

}  // namespace orvantel
