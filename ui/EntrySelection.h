// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QLineEdit;
class QWidget;

namespace orvantel {

// Keeps the field's caret and text as the user left them when Tab, Backtab or
// a shortcut brings the focus to it, where a QLineEdit selects all.
void KeepCaretOnKeyboardEntry(QLineEdit& field);

// Each field of the form that the form says does not select on entry keeps
// its caret (KeepCaretOnKeyboardEntry); the others select all, as line edits do.
void ApplyEntrySelection(QWidget& form);

}  // namespace orvantel
