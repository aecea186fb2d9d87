// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <vector>

#include "command/FieldRules.h"
#include "form/ControlId.h"

class QLineEdit;
class QWidget;

namespace orvantel {

// An entry field of the window and the kind whose rules it follows.
struct EntryField {
  QLineEdit* field;
  FieldKind kind;
  ControlId id;
};

// The window's entry fields, as the form describes them, in its tab order.
std::vector<EntryField> EntryFieldsOf(QWidget& form);

// Each font names its designed family first, then free families that Debian
// ships, in the order they come closest: those of them that this machine has.

// The window's font, which "Resultado" and the button keep. Give it to the
// form before its controls are made, so that they lay their texts out in it.
QFont FormFont();

// Makes the given font the application's for as long as it lives, then gives
// back the font the application had. A line edit lays out its text in the
// application's font as it is made, before it takes its own: with the form's
// font lent while the controls are made, the desktop's font, which nothing in
// the window draws in, is never loaded (some 150 KiB at start-up). The font
// given back stays set: later changes of the desktop's font no longer reach
// the error box and the context menus until the program starts again.
class ApplicationFontLoan {
 public:
  explicit ApplicationFontLoan(const QFont& lent);
  ~ApplicationFontLoan();
  ApplicationFontLoan(const ApplicationFontLoan&) = delete;
  ApplicationFontLoan& operator=(const ApplicationFontLoan&) = delete;

 private:
  const QFont own_;
};

// Gives each control its font role's font and lets the form's entry fields
// (EntryFieldsOf) show the window through them; those the form fits to their
// widest text take the size that shows it whole.
void ApplyControlLooks(QWidget& form, const std::vector<EntryField>& entryFields);

}  // namespace orvantel
