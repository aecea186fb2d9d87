// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "ui/ProgramIdentity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

namespace orvantel {

namespace {

constexpr int kIconSize = 48;

// The icon's bytes as they are: decoding the PNG instead would cost the
// start-up the pages of libpng and zlib, and asking QImageReader to find the
// format would load every image-format plugin as well.
QIcon ProgramIcon() {
  const QByteArray pixels =
      QResource(QStringLiteral(":/icons/orvantel-48.rgba")).uncompressedData();
  if (pixels.size() != kIconSize * kIconSize * 4) return {};
  const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), kIconSize, kIconSize,
                     QImage::Format_RGBA8888);
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace

void ApplyProgramIdentity() {
  QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTEL_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(ORVANTEL_APP_ID));
  QGuiApplication::setWindowIcon(ProgramIcon());
}

}  // namespace orvantel
