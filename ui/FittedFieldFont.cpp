// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "ui/FittedFieldFont.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <algorithm>

#include "command/FieldRules.h"

namespace orvantel {

namespace {

// QLineEdit keeps this many pixels free on either side of its text.
constexpr int kLineEditSidePadding = 2;

double TextAreaWidth(const QLineEdit& field) {
  return field.contentsRect().marginsRemoved(field.textMargins()).width() -
         2 * kLineEditSidePadding;
}

// The width of the widest text that typing can put into a field of this kind:
// its widest accepted character, as often as the length limit allows.
double WidestTypedWidth(const QFont& font, const QLineEdit& field, FieldKind kind) {
  const QFontMetricsF metrics(font, &field);
  QChar widest;
  // The characters a field takes from the keyboard are all printable ASCII.
  for (char32_t key = U' '; key <= U'~'; ++key) {
    if (JudgeKey(kind, key) != KeyVerdict::Accept) continue;
    const QChar character(static_cast<char16_t>(key));
    if (widest.isNull() ||
        metrics.horizontalAdvance(character) > metrics.horizontalAdvance(widest)) {
      widest = character;
    }
  }
  return metrics.horizontalAdvance(QString(static_cast<qsizetype>(FieldMaxLength(kind)), widest));
}

}  // namespace

void FitFontToWidestText(QLineEdit& field, FieldKind kind) {
  const double room = TextAreaWidth(field);
  QFont font = field.font();
  const double designedWidth = WidestTypedWidth(font, field, kind);
  if (designedWidth <= room) return;
  // Advances grow with the size: start where they would just fit, then step
  // down past what hinting rounds up.
  font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * room / designedWidth)));
  while (font.pixelSize() > 1 && WidestTypedWidth(font, field, kind) > room) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  field.setFont(font);
}

}  // namespace orvantel
