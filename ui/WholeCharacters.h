// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QValidator>

namespace orvantel {

// Refuses a text that holds half of a character: a UTF-16 surrogate without
// its partner. A field's length limit counts UTF-16 units, so a paste cut at
// the limit could otherwise keep the first half of a character beyond the
// Basic Multilingual Plane (an emoji, say); such a paste is refused whole.
class WholeCharacters : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

}  // namespace orvantel
