// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "ui/WholeCharacters.h"

namespace orvantel {

// Walks the text once, pairing surrogates; an empty text is Acceptable.
QValidator::State WholeCharacters::validate(QString& input, int&) const {
  for (qsizetype i = 0; i < input.size(); ++i) {
    if (input[i].isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate()) {
      // Steps over the low half, which the next pass would otherwise refuse as unpaired.
      ++i;
    } else if (input[i].isSurrogate()) {
      return Invalid;
    }
  }
  return Acceptable;
}

}  // namespace orvantel
