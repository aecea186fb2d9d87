// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "ui/FittedFieldFont.h"

#include <QFontMetricsF>
#include <QLineEdit>

#include "command/FittedFontSize.h"

namespace orvantel {

namespace {

// QLineEdit keeps this many pixels free on either side of its text.
constexpr int kLineEditSidePadding = 2;

double TextAreaWidth(const QLineEdit& field) {
  return field.contentsRect().marginsRemoved(field.textMargins()).width() -
         2 * kLineEditSidePadding;
}

}  // namespace

void FitFontToWidestText(QLineEdit& field, FieldKind kind) {
  QFont font = field.font();
  const int size = FittedPixelSize(
      kind, font.pixelSize(), TextAreaWidth(field), [&](int pixelSize, std::string_view text) {
        QFont sized = font;
        sized.setPixelSize(pixelSize);
        return QFontMetricsF(sized, &field)
            .horizontalAdvance(
                QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
      });
  if (size == font.pixelSize()) return;
  font.setPixelSize(size);
  field.setFont(font);
}

}  // namespace orvantel
