// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QWindow>
#include <cstdlib>
#include <utility>

#include "command/FieldRules.h"
#include "tests/ui/WindowFixture.h"
#include "ui/FittedFieldFont.h"

// Run once per scale factor, QT_SCALE_FACTOR set by the test build.
namespace orvantel::test {
namespace {

using ScaledWindow = WindowTest;

// The rectangle a line edit lays its text out in, and clips it to, as QLineEdit
// computes it: the style's contents rectangle less the text margins, with two
// pixels kept free on either side.
QRectF LineEditTextArea(const QLineEdit& field) {
  QStyleOptionFrame option;
  option.initFrom(&field);
  option.rect = field.rect();
  option.lineWidth = field.hasFrame()
                         ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
  const QRect contents =
      field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
  return QRectF(contents.marginsRemoved(field.textMargins())).adjusted(2, 0, -2, 0);
}

QRectF ButtonTextArea(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

// Where the text's ink falls when its first line starts at the top of area,
// placed horizontally by alignment.
QRectF InkRect(const QFontMetricsF& metrics, const QString& text, const QRectF& area,
               Qt::Alignment alignment) {
  const double width = metrics.horizontalAdvance(text);
  double left = area.left();
  if (alignment & Qt::AlignRight) left = area.right() - width;
  if (alignment & Qt::AlignHCenter) left = area.center().x() - width / 2;
  double top = area.top();
  if (alignment & Qt::AlignVCenter) top = area.center().y() - metrics.height() / 2;
  return metrics.tightBoundingRect(text).translated(left, top + metrics.ascent());
}

QString Describe(const QRectF& r) {
  return QString("(%1, %2) %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

TEST_F(ScaledWindow, EveryTextFitsItsControlAndEveryCharacterIsInTheFontInUse) {
  struct Row {
    const char* name;
    const char* text;  // the widest text the control must show whole
  };
  const Row rows[] = {
      {"Label1", "("},
      {"Label2", "X"},
      {"Label3", "Y"},
      {"Label4", "+"},
      {"Label5", ")"},
      {"Label6", "Resultado"},
      {"eda", "9999"},
      {"eda", "-999"},
      {"eda", "8888"},
      {"eda", "----"},
      {"edb", "9999"},
      {"edb", "-999"},
      {"edb", "8888"},
      {"edb", "----"},
      {"edxa", "99"},
      {"edxb", "99"},
      {"edxp", "99"},
      {"edres", "4X² + 12X.Y + 9Y²"},
      {"edres", "X³ - 3X².Y + 3X.Y² - 1Y³"},
      {"edres", " - 1,5X + 0,25Y"},
      {"btncalc", "Calcular"},
  };
  const double scale = form_.windowHandle()->devicePixelRatio();
  for (const Row& row : rows) {
    QWidget* control = Control(row.name);
    ASSERT_NE(control, nullptr);
    const QString text = QString::fromUtf8(row.text);
    const QString where = QString("%1 '%2' at %3: ").arg(row.name, text).arg(scale);
    const QFontMetricsF metrics(control->font(), control);

    // In the font itself, not drawn from a fallback font with other metrics.
    const QRawFont raw = QRawFont::fromFont(control->font());
    for (const char32_t character : text.toUcs4()) {
      if (character == U' ') continue;
      EXPECT_TRUE(metrics.inFontUcs4(character) && raw.supportsCharacter(character))
          << where.toStdString() << "no glyph for U+" << std::hex << unsigned(character) << " in "
          << raw.familyName().toStdString();
    }

    QRectF area;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    if (auto* label = qobject_cast<QLabel*>(control)) {
      area = label->contentsRect();
      alignment = label->alignment();
      EXPECT_EQ(label->text(), text) << where.toStdString();
    } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
      area = LineEditTextArea(*field);
      alignment = field->alignment();
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
      area = ButtonTextArea(*button);
      alignment = Qt::AlignCenter;
      EXPECT_EQ(button->text(), text) << where.toStdString();
    }
    EXPECT_LE(metrics.horizontalAdvance(text), area.width())
        << where.toStdString() << "wider than " << Describe(area).toStdString();
    EXPECT_LE(metrics.height(), area.height())
        << where.toStdString() << "higher than " << Describe(area).toStdString();
    const QRectF ink = InkRect(metrics, text, area, alignment);
    EXPECT_TRUE(QRectF(control->rect()).contains(ink))
        << where.toStdString() << "ink " << Describe(ink).toStdString() << " outside "
        << Describe(control->rect()).toStdString();
  }
}

// Every text that typing can put into a field: each string of up to limit
// characters of its alphabet.
QStringList TypedTexts(const QString& alphabet, int limit) {
  QStringList texts{QString()};
  QStringList all;
  for (int length = 1; length <= limit; ++length) {
    QStringList longer;
    for (const QString& text : texts) {
      for (const QChar character : alphabet) longer.append(text + character);
    }
    all += longer;
    texts = longer;
  }
  return all;
}

const QString kCoefficientAlphabet = QStringLiteral("0123456789-");

QString WidestText(const QFontMetricsF& metrics, const QStringList& texts) {
  QString widest;
  for (const QString& text : texts) {
    if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest)) widest = text;
  }
  return widest;
}

TEST_F(ScaledWindow, EveryTextTypingCanPutIntoAnEntryFieldShowsWhole) {
  struct Row {
    const char* name;
    const QString& alphabet;
    int limit;
  };
  const QString digits = QStringLiteral("0123456789");
  const Row rows[] = {
      {"eda", kCoefficientAlphabet, 4},
      {"edb", kCoefficientAlphabet, 4},
      {"edxa", digits, 2},
      {"edxb", digits, 2},
      {"edxp", digits, 2},
  };
  const double scale = form_.windowHandle()->devicePixelRatio();
  for (const Row& row : rows) {
    QLineEdit* field = Field(row.name);
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->maxLength(), row.limit) << row.name;
    const QFontMetricsF metrics(field->font(), field);
    const QRectF area = LineEditTextArea(*field);
    const QStringList texts = TypedTexts(row.alphabet, row.limit);
    QRectF ink;
    for (const QString& text : texts) ink |= InkRect(metrics, text, area, field->alignment());
    const QString widest = WidestText(metrics, texts);
    const std::string where =
        QString("%1 at %2, widest '%3': ").arg(row.name).arg(scale).arg(widest).toStdString();
    EXPECT_LE(metrics.horizontalAdvance(widest), area.width())
        << where << metrics.horizontalAdvance(widest) << " px in " << Describe(area).toStdString();
    EXPECT_TRUE(QRectF(field->rect()).contains(ink))
        << where << "ink " << Describe(ink).toStdString() << " outside "
        << Describe(field->rect()).toStdString();
  }
}

// Whichever of the free families stands in, the coefficient's digits are as
// large as the field allows, and only their size changed.
TEST_F(ScaledWindow, EachFallbackFamilyFitsACoefficientAtTheLargestSizeThatFits) {
  constexpr int kDesignedPixelSize = 21;
  QLineEdit* field = Field("eda");
  ASSERT_NE(field, nullptr);
  const QRectF area = LineEditTextArea(*field);
  const QStringList texts = TypedTexts(kCoefficientAlphabet, 4);
  for (const char* family : {"Liberation Sans", "DejaVu Sans"}) {
    QFont designed(QString::fromLatin1(family));
    designed.setPixelSize(kDesignedPixelSize);
    ASSERT_EQ(QFontInfo(designed).family(), family) << "installed by scripts/setup.sh";
    field->setFont(designed);
    FitFontToWidestText(*field, FieldKind::Coefficient);

    const QFont fitted = field->font();
    EXPECT_EQ(fitted.families(), designed.families()) << family;
    EXPECT_LE(fitted.pixelSize(), kDesignedPixelSize) << family;
    const QFontMetricsF metrics(fitted, field);
    EXPECT_LE(metrics.horizontalAdvance(WidestText(metrics, texts)), area.width())
        << family << " at " << fitted.pixelSize() << " px";
    if (fitted.pixelSize() < kDesignedPixelSize) {
      QFont larger = fitted;
      larger.setPixelSize(fitted.pixelSize() + 1);
      const QFontMetricsF largerMetrics(larger, field);
      EXPECT_GT(largerMetrics.horizontalAdvance(WidestText(largerMetrics, texts)), area.width())
          << family << " would fit at " << larger.pixelSize() << " px";
    }
  }
}

// The lowest row of the picture's part under the control that holds ink (grey
// below 96: the text is black on the window's grey), or -1.
int LowestInkRow(const QImage& picture, const QWidget& control, double scale) {
  const QRect area(QPoint(qRound(control.x() * scale), qRound(control.y() * scale)),
                   QPoint(qRound((control.x() + control.width()) * scale) - 1,
                          qRound((control.y() + control.height()) * scale) - 1));
  for (int y = area.bottom(); y >= area.top(); --y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qGray(picture.pixel(x, y)) < 96) return y;
    }
  }
  return -1;
}

// The coefficients' fitted font is smaller than the letters', as drawn: its
// digits still sit on the baseline of the letter that follows them.
TEST_F(ScaledWindow, CoefficientDigitsSitOnTheLettersBaseline) {
  Field("eda")->setText("2");
  Field("edb")->setText("3");
  Button()->setFocus();  // a field's cursor would be ink below the baseline
  const double scale = form_.windowHandle()->devicePixelRatio();
  const QImage picture = form_.grab().toImage();
  for (const auto& [field, letter] : {std::pair{"eda", "Label2"}, std::pair{"edb", "Label3"}}) {
    const int digits = LowestInkRow(picture, *Control(field), scale);
    const int letters = LowestInkRow(picture, *Control(letter), scale);
    EXPECT_NE(digits, -1) << field;
    EXPECT_LE(std::abs(digits - letters), 1) << field << " ends on row " << digits << ", " << letter
                                             << " on " << letters << " at " << scale;
  }
}

TEST_F(ScaledWindow, DrawsAtTheScreensScaleInItsDesignedLogicalSize) {
  const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
  EXPECT_DOUBLE_EQ(form_.windowHandle()->devicePixelRatio(), scale);
  EXPECT_EQ(form_.size(), QSize(352, 150));
  const QPixmap picture = form_.grab();
  EXPECT_EQ(picture.size(), QSize(qRound(352 * scale), qRound(150 * scale)));
}

}  // namespace
}  // namespace orvantel::test
