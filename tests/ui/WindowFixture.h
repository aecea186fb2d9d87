// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <string_view>
#include <vector>

#include "command/FieldRules.h"
#include "tests/shared/FailureCases.h"
#include "tests/shared/JourneyCases.h"
#include "ui/UMain.h"

namespace orvantel::test {

inline QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A shown, active window and its controls, found by their names in the form.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  }

  template <typename T = QWidget>
  T* Control(const char* name) {
    T* control = form_.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  QLineEdit* Field(const char* name) { return Control<QLineEdit>(name); }
  QPushButton* Button() { return Control<QPushButton>("btncalc"); }
  // Sets the five entry fields' texts, as a paste over each whole field would.
  void Fill(const FieldTexts& fields) {
    Field("eda")->setText(Utf8(fields.a));
    Field("edb")->setText(Utf8(fields.b));
    Field("edxa")->setText(Utf8(fields.xa));
    Field("edxb")->setText(Utf8(fields.xb));
    Field("edxp")->setText(Utf8(fields.p));
  }
  // The five entry fields' texts and the result's, to show that nothing changed.
  QStringList Texts() {
    QStringList texts;
    for (const char* name : {"eda", "edb", "edxa", "edxb", "edxp", "edres"}) {
      texts << Field(name)->text();
    }
    return texts;
  }

  TForm1 form_;
};

// The shared failures whose texts the fields can hold within their limits.
inline std::vector<FailureCase> FailuresTheWindowCanHold() {
  auto fits = [](std::string_view text, FieldKind kind) {
    return static_cast<std::size_t>(Utf8(text).size()) <= FieldMaxLength(kind);
  };
  constexpr FieldKind kCoefficient = FieldKind::Coefficient;
  constexpr FieldKind kExponent = FieldKind::Exponent;
  std::vector<FailureCase> held;
  for (const FailureCase& c : kFailureCases) {
    const FieldTexts& f = c.fields;
    if (fits(f.a, kCoefficient) && fits(f.b, kCoefficient) && fits(f.xa, kExponent) &&
        fits(f.xb, kExponent) && fits(f.p, kExponent)) {
      held.push_back(c);
    }
  }
  return held;
}

// What one message box showed before the catcher closed it.
struct SeenBox {
  QString title;
  QString text;
  Qt::TextFormat textFormat;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  bool modal;
};

// While alive, closes every modal message box with its OK button as soon as it
// runs its event loop, and records what it showed, so no box blocks a test.
class BoxCatcher {
 public:
  BoxCatcher() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { CloseActiveBox(); });
    timer_.start(0);
  }
  const std::vector<SeenBox>& Boxes() const { return boxes_; }

 private:
  void CloseActiveBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    boxes_.push_back({box->windowTitle(), box->text(), box->textFormat(), box->icon(),
                      box->standardButtons(), box->isModal()});
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      ok->click();
    } else {
      box->reject();
    }
  }

  QTimer timer_;
  std::vector<SeenBox> boxes_;
};

}  // namespace orvantel::test
