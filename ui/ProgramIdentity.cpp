#include "ui/ProgramIdentity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace orvantel {

namespace {

QIcon ProgramIcon() {
  // Decoded by Qt's own PNG reader. Left to find the format itself, the reader
  // first loads every image-format plugin to ask it, which costs the start-up
  // time and memory of three libraries the program never uses.
  QImageReader reader(QStringLiteral(":/icons/orvantel.png"), "png");
  reader.setAutoDetectImageFormat(false);
  return QIcon(QPixmap::fromImage(reader.read()));
}

}  // namespace

void ApplyProgramIdentity() {
  QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTEL_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(ORVANTEL_APP_ID));
  QGuiApplication::setWindowIcon(ProgramIcon());
}

}  // namespace orvantel
