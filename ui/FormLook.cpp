// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "ui/FormLook.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include "form/FormDescription.h"
#include "ui/FittedFieldFont.h"

namespace orvantel {

namespace {

// Set as fonts and palettes rather than as a style sheet: a style sheet puts
// every control under a style-sheet style, which cost the start-up some 600 KiB
// of memory for the same pixels.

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

std::vector<EntryField> EntryFieldsOf(QWidget& form) {
  std::vector<EntryField> fields;
  for (const FormControl& control : FormControls()) {
    const std::optional<FieldKind> kind = EntryFieldKind(control.kind);
    if (!kind) continue;
    if (auto* field = form.findChild<QLineEdit*>(QString::fromLatin1(control.name))) {
      fields.push_back({field, *kind, control.id});
    }
  }
  return fields;
}

QFont FormFont() { return FontOf(FormTypeface()); }

ApplicationFontLoan::ApplicationFontLoan(const QFont& lent) : own_(QApplication::font()) {
  QApplication::setFont(lent);
}

ApplicationFontLoan::~ApplicationFontLoan() { QApplication::setFont(own_); }

void ApplyControlLooks(QWidget& form, const std::vector<EntryField>& entryFields) {
  for (const FormControl& description : FormControls()) {
    const Typeface& typeface = RoleTypeface(description.fontRole);
    if (&typeface == &FormTypeface()) continue;
    if (auto* control = form.findChild<QWidget*>(QString::fromLatin1(description.name))) {
      control->setFont(FontOf(typeface));
    }
  }
  for (const EntryField& entry : entryFields) {
    QPalette palette = entry.field->palette();
    palette.setBrush(QPalette::Base, Qt::transparent);
    entry.field->setPalette(palette);
    if (FormControlOf(entry.id).fitsWidestText) FitFontToWidestText(*entry.field, entry.kind);
  }
}

}  // namespace orvantel
