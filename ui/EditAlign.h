// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>

namespace orvantel {

// A one-line entry field whose text can be aligned left, right or centred. The
// coefficient fields use it right-aligned so that their digits sit against the
// letter that follows.
class TEditAlign : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment NOTIFY AlignmentChanged)

 public:
  enum TAlignment { taLeftJustify, taRightJustify, taCenter };
  Q_ENUM(TAlignment)

  // Left-aligned, as QLineEdit starts.
  explicit TEditAlign(QWidget* parent = nullptr) : QLineEdit(parent) {}

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

 signals:
  void AlignmentChanged(orvantel::TEditAlign::TAlignment alignment);

 private:
  TAlignment alignment_ = taLeftJustify;
};

}  // namespace orvantel
