// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "ui/FormLook.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

#include "command/FormFonts.h"

namespace orvantel {

namespace {

// Set as fonts and palettes rather than as a style sheet: a style sheet puts
// every control under a style-sheet style, which cost the start-up some 600 KiB
// of memory for the same pixels.

constexpr const char* kBlendedFields[] = {"eda", "edxa", "edb", "edxb", "edxp"};

// The typeface's families that this machine has, in their order. Qt would
// otherwise ask fontconfig for the fallbacks of every family it does not find
// before it tries the next one in the list, a sort of all the fonts each time,
// only to go on to the same next family. A machine with none of them keeps the
// whole list, and Qt's own choice.
QStringList InstalledFamilies(const Typeface& typeface) {
  static const QStringList installed = QFontDatabase::families();
  QStringList families;
  for (const char* family : typeface.families) {
    const QString name = QString::fromLatin1(family);
    if (installed.contains(name, Qt::CaseInsensitive)) families.append(name);
  }
  if (families.isEmpty()) {
    for (const char* family : typeface.families) families.append(QString::fromLatin1(family));
  }
  return families;
}

QFont FontOf(const Typeface& typeface) {
  QFont font;
  font.setFamilies(InstalledFamilies(typeface));
  font.setPixelSize(typeface.pixelHeight);
  font.setBold(typeface.bold);
  return font;
}

}  // namespace

QFont FormFont() { return FontOf(FormTypeface()); }

ApplicationFontLoan::ApplicationFontLoan(const QFont& lent) : own_(QApplication::font()) {
  QApplication::setFont(lent);
}

ApplicationFontLoan::~ApplicationFontLoan() { QApplication::setFont(own_); }

void ApplyControlLooks(QWidget& form) {
  for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const Typeface& typeface = ControlTypeface(control->objectName().toStdString());
    if (&typeface != &FormTypeface()) control->setFont(FontOf(typeface));
  }
  for (const char* name : kBlendedFields) {
    if (QWidget* field = form.findChild<QWidget*>(name)) {
      QPalette palette = field->palette();
      palette.setBrush(QPalette::Base, Qt::transparent);
      field->setPalette(palette);
    }
  }
}

}  // namespace orvantel
