// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "ui/FormLook.h"

namespace Ui {
class TForm1;
}

namespace orvantel {

// The program's window: the formula (a·X^xa + b·Y^xb)^p drawn with five entry
// fields, the "Calcular" button and the result line, laid out by the form
// form/UMain.ui.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Replaces key with a null character to discard the key press.
  void FilterKey(FieldKind kind, QChar& key);
  bool FilterFieldEvent(QObject* field, QEvent* event);

  void btncalcClick();

  // Moves the window to its designed place, or as little from it as keeps all of
  // it, frame included, on the screen's available area.
  void PlaceOnScreen();

  // Every handler runs through RunReportingErrors, which hands whatever it throws to
  // ErrorReport: no exception may unwind through Qt's event dispatch.
  void RunReportingErrors(const std::function<void()>& handler);
  void ErrorReport(const std::exception& error);

  std::unique_ptr<Ui::TForm1> ui_;
  std::vector<EntryField> entryFields_;
  bool placed_ = false;
};

}  // namespace orvantel
