// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "ui/DecorationAccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

#include "form/FormDescription.h"

namespace orvantel {

namespace {

class DecorationAccessible : public QAccessibleWidget {
 public:
  explicit DecorationAccessible(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::Graphic) {}

  QString text(QAccessible::Text) const override { return {}; }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = true;
    return state;
  }
};

QAccessibleInterface* DecorationFactory(const QString&, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  const FormControl* control = FindFormControl(object->objectName().toStdString());
  if (control == nullptr || !control->formulaSymbol) return nullptr;
  return new DecorationAccessible(static_cast<QWidget*>(object));
}

}  // namespace

void InstallDecorationAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(DecorationFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace orvantel
