// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "ui/KeyCharacter.h"

#include <QKeyEvent>

namespace orvantel {

QChar KeyCharacter(const QKeyEvent& event) {
  const int key = event.key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return u'\r';
  if (key == Qt::Key_Backspace) return u'\b';
  // Depending on the keyboard backend, Ctrl+V reports "v" or "\x16" as its text;
  // either way it is the control code, which the filters discard.
  if (event.modifiers().testFlag(Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
    return QChar(key - Qt::Key_A + 1);
  }
  const QString text = event.text();
  if (text.isEmpty() || !text.front().isPrint()) return {};
  return text.front();
}

}  // namespace orvantel
