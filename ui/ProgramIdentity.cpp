#include "ui/ProgramIdentity.h"

#include <QGuiApplication>
#include <QIcon>

namespace orvantel {

void ApplyProgramIdentity() {
  QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTEL_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(ORVANTEL_APP_ID));
  QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/orvantel.png")));
}

}  // namespace orvantel
