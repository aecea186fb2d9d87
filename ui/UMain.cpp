// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "ui/UMain.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include "command/CalculateCommand.h"
#include "command/ErrorText.h"
#include "command/ProgramTitle.h"
#include "command/WindowPlacement.h"
#include "form/FormDescription.h"
#include "ui/DecorationAccessible.h"
#include "ui/EntrySelection.h"
#include "ui/FormLook.h"
#include "ui/KeyCharacter.h"
#include "ui/WholeCharacters.h"
#include "ui_UMain.h"

namespace orvantel {

namespace {

constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

QString ApplicationTitle() {
  return QString::fromStdString(
      ProgramTitle(QCoreApplication::applicationFilePath().toStdString()));
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, kWindowFlags), ui_(std::make_unique<Ui::TForm1>()) {
  InstallDecorationAccessibility();
  setFont(FormFont());
  {
    const ApplicationFontLoan loan(font());
    ui_->setupUi(this);
  }
  entryFields_ = EntryFieldsOf(*this);
  ApplyControlLooks(*this, entryFields_);
  ApplyEntrySelection(*this);
  PlaceOnScreen();
  // Labels take the size of their captions in the fonts this machine has.
  for (QLabel* label : findChildren<QLabel*>()) label->adjustSize();
  auto* wholeCharacters = new WholeCharacters(this);
  for (const EntryField& entry : entryFields_) {
    entry.field->setValidator(wholeCharacters);
    // Without an input method every typed character arrives as a key press,
    // which the filter sees.
    entry.field->setAttribute(Qt::WA_InputMethodEnabled, false);
    entry.field->installEventFilter(this);
  }
  connect(ui_->btncalc, &QPushButton::clicked, this,
          [this] { RunReportingErrors([this] { btncalcClick(); }); });
  ui_->eda->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::PlaceOnScreen() {
  const QPoint designed(DesignedWindowPlace().x, DesignedWindowPlace().y);
  QScreen* target = QGuiApplication::screenAt(designed);
  if (target == nullptr) target = screen();
  const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  const QRect available = target->availableGeometry();
  const ScreenPoint place =
      FittedWindowPosition({available.x(), available.y(), available.width(), available.height()},
                           {frame.left(), frame.top(), frame.right(), frame.bottom()},
                           {designed.x(), designed.y(), width(), height()});
  move(place.x, place.y);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (placed_) return;
  placed_ = true;
  // Some platforms know the frame as the window is created, others only once the
  // window manager has framed it, by its first exposure: place it at both.
  PlaceOnScreen();
  windowHandle()->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle()) {
    if (event->type() == QEvent::Expose && windowHandle()->isExposed()) {
      windowHandle()->removeEventFilter(this);
      PlaceOnScreen();
    }
    return false;
  }
  bool discard = false;
  RunReportingErrors([&] { discard = FilterFieldEvent(watched, event); });
  return discard;
}

bool TForm1::FilterFieldEvent(QObject* field, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      QChar key = KeyCharacter(*static_cast<QKeyEvent*>(event));
      if (key.isNull()) return false;
      for (const EntryField& entry : entryFields_) {
        if (entry.field == field) FilterKey(entry.kind, key);
      }
      return key.isNull();
    }
    // Dropped text and input-method commits would bypass the key filter. A
    // drag refused on entering is never dropped.
    case QEvent::DragEnter:
    case QEvent::InputMethod:
      return true;
    default:
      return false;
  }
}

void TForm1::FilterKey(FieldKind kind, QChar& key) {
  switch (JudgeKey(kind, key.unicode())) {
    case KeyVerdict::Accept:
      return;
    case KeyVerdict::NextField:
      focusNextChild();
      break;
    case KeyVerdict::Discard:
      break;
  }
  key = QChar();
}

void TForm1::btncalcClick() {
  const InputTexts inputs = ReadInputs([this](ControlId id) {
    for (const EntryField& entry : entryFields_) {
      if (entry.id == id) return entry.field->text().toStdString();
    }
    return std::string();
  });
  const std::string separator = QLocale::system().decimalPoint().toStdString();
  const std::string result = CalculateResult(inputs.Fields(), separator);
  ui_->edres->setText(QString::fromStdString(result));
  // setText leaves the caret, and so the view, at the end; a long expansion is
  // read from its first term.
  ui_->edres->setCursorPosition(0);
}

void TForm1::RunReportingErrors(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {  // EError, and bad_alloc as a last resort
    ErrorReport(error);
  }
}

void TForm1::ErrorReport(const std::exception& error) {
  const std::string text = ErrorBoxText(error);
  QMessageBox box(QMessageBox::Critical, ApplicationTitle(), QString::fromStdString(text),
                  QMessageBox::Ok, this);
  box.setTextFormat(Qt::PlainText);  // a pasted "<b>" is a field's text, not markup
  box.exec();
  // The window gets its activation back, and with it the focus it had: not
  // every platform hands it back when the box closes.
  activateWindow();
}

}  // namespace orvantel
