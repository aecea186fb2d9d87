// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "ui/FittedFieldFont.h"

#include <QFontMetricsF>
#include <QLineEdit>

#include "command/FittedFontSize.h"

namespace orvantel {

namespace {

double TextAreaWidth(const QLineEdit& field) {
  return field.contentsRect().marginsRemoved(field.textMargins()).width() - 2 * kFieldTextMargin;
}

}  // namespace

void FitFontToWidestText(QLineEdit& field, FieldKind kind) {
  QFont font = field.font();
  // The rule measures every accepted character at one size before the next:
  // one set of metrics a size, not one a measurement.
  QFont sized = font;
  QFontMetricsF metrics(sized, &field);
  const int size = FittedPixelSize(
      kind, font.pixelSize(), TextAreaWidth(field), [&](int pixelSize, std::string_view text) {
        if (pixelSize != sized.pixelSize()) {
          sized.setPixelSize(pixelSize);
          metrics = QFontMetricsF(sized, &field);
        }
        return metrics.horizontalAdvance(
            QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
      });
  if (size == font.pixelSize()) return;
  font.setPixelSize(size);
  field.setFont(font);
}

}  // namespace orvantel
