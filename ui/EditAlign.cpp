// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "ui/EditAlign.h"

#include <QFocusEvent>

namespace orvantel {

namespace {

Qt::Alignment HorizontalFlag(TEditAlign::TAlignment alignment) {
  switch (alignment) {
    case TEditAlign::taRightJustify:
      return Qt::AlignRight;
    case TEditAlign::taCenter:
      return Qt::AlignHCenter;
    case TEditAlign::taLeftJustify:
      break;
  }
  return Qt::AlignLeft;
}

}  // namespace

void TEditAlign::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  QLineEdit::setAlignment(HorizontalFlag(alignment_) | Qt::AlignVCenter);
  emit AlignmentChanged(alignment_);
}

void TEditAlign::focusInEvent(QFocusEvent* event) {
  // QLineEdit selects all for exactly these reasons; hand it a neutral one so
  // that the caret and the text stay as the user left them.
  switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: {
      QFocusEvent keepCaret(event->type(), Qt::OtherFocusReason);
      QLineEdit::focusInEvent(&keepCaret);
      return;
    }
    default:
      QLineEdit::focusInEvent(event);
  }
}

}  // namespace orvantel
