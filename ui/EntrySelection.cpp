// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "ui/EntrySelection.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include "form/FormDescription.h"

namespace orvantel {

namespace {

// QLineEdit selects all for exactly these reasons; the field is handed the
// focus again for a neutral one in their place.
class KeepCaret : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusIn) return false;
    auto* focus = static_cast<QFocusEvent*>(event);
    switch (focus->reason()) {
      case Qt::TabFocusReason:
      case Qt::BacktabFocusReason:
      case Qt::ShortcutFocusReason: {
        QFocusEvent keepCaret(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(watched, &keepCaret);
        return true;
      }
      default:
        return false;
    }
  }
};

}  // namespace

void KeepCaretOnKeyboardEntry(QLineEdit& field) { field.installEventFilter(new KeepCaret(&field)); }

void ApplyEntrySelection(QWidget& form) {
  for (const FormControl& control : FormControls()) {
    if (control.selectsOnEntry) continue;
    if (auto* field = form.findChild<QLineEdit*>(QString::fromLatin1(control.name))) {
      KeepCaretOnKeyboardEntry(*field);
    }
  }
}

}  // namespace orvantel
