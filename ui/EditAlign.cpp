// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "ui/EditAlign.h"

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

}  // namespace orvantel
