#include "ui/panel_widgets.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <system_error>

#include "ui/clickable_image.h"
#include "ui/image_collection.h"
#include "ui/number_box.h"
#include "ui/window_scale.h"

namespace quaystead::panel {

void SetFontPixels(QWidget* widget, int pixels) {
  QFont font = widget->font();
  font.setFamily(QString::fromLatin1(kFontFamily));
  font.setPixelSize(pixels);
  widget->setFont(font);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette colours = widget->palette();
  colours.setColor(QPalette::WindowText, colour);
  colours.setColor(QPalette::ButtonText, colour);
  colours.setColor(QPalette::Text, colour);
  widget->setPalette(colours);
}

QLabel* MakeLabel(QWidget* form, const QString& name, const QString& caption, const QRect& geometry,
                  int fontPixels) {
  auto* label = new QLabel(form);
  // Names come from the settings document, which anyone may edit: markup in one is shown as it stands, never
  // interpreted (a picture tag would load a local file into the window).
  label->setTextFormat(Qt::PlainText);
  label->setText(caption);
  label->setObjectName(name);
  // The font first: measuring the text costs a font lookup, which is wasted when the font changes afterwards.
  if (fontPixels > 0) SetFontPixels(label, fontPixels);
  if (geometry.isEmpty()) {
    label->move(geometry.topLeft());
    label->adjustSize();
    label->setProperty(kFitsItsTextProperty, true);
  } else {
    label->setGeometry(geometry);
  }
  return label;
}

QLabel* MakeLabel(QWidget* form, const QString& name, const SourceText& caption, const QRect& geometry,
                  int fontPixels) {
  QLabel* label = MakeLabel(form, name, Translated(caption), geometry, fontPixels);
  SetTranslatedText(label, caption);
  return label;
}

void FitAutoSizedLabels(QWidget* form) {
  for (QLabel* label : form->findChildren<QLabel*>()) {
    if (!label->property(kFitsItsTextProperty).toBool()) continue;
    // The label's font asks for the same family as before, so the label is not told on its own that the
    // family now resolves to another face, and it would keep the size it measured.
    QEvent fontChange(QEvent::FontChange);
    QCoreApplication::sendEvent(label, &fontChange);
    label->adjustSize();
  }
}

namespace {
constexpr char kLongTextRoom[] = "quaysteadLongTextRoom";  // left, right edge, clearance, shift limit
}  // namespace

void LetLongTextStartEarlier(QLabel* label, int clearance, int shiftLimit) {
  label->setProperty(kLongTextRoom,
                     QVariantList{label->x(), label->geometry().right() + 1, clearance, shiftLimit});
}

void FitLongText(QLabel* label) {
  const QVariantList room = label->property(kLongTextRoom).toList();
  if (room.size() != 4) return;
  const int left = room[0].toInt();
  const int right = room[1].toInt();
  const int clearance = room[2].toInt();
  const int shiftLimit = room[3].toInt();
  const QString text = label->text();
  // Measured in the design's font and pixels; placed at the window's scale.
  const int overflow = QFontMetrics(DesignFont(label)).horizontalAdvance(text) + clearance - (right - left);
  const int shift = std::clamp(overflow, 0, shiftLimit);
  const QRect place = DesignGeometry(label);
  const QRect design(left - shift, place.y(), right - left + shift, place.height());
  SetDesignGeometry(label, design);
  if (WindowScale() >= 1.0 || !DrawnAtScale(label)) return;
  // A scaled window draws the name in the scaled, fractional font size, whose advances the display's font
  // engine may round up beyond the design's scaled (3 per cent for "Einrichtungshaus" at 7.97 points under
  // X). A name on one line in the design is drawn that little smaller there, so that it stays whole on its
  // line and clear of the number box (one word no second line can take); starting it earlier would bring it
  // closer to the icon than the design has it. A longer name takes a second line at every scale.
  QFont font = ScaledFont(DesignFont(label));
  if (overflow <= shiftLimit) {
    const double line = Scaled(design).width() - Scaled(clearance);
    for (int step = 0; step < 20 && QFontMetricsF(font).horizontalAdvance(text) > line; ++step)
      font.setPointSizeF(font.pointSizeF() * 0.99);
  }
  if (font != label->font()) label->setFont(font);
}

QLabel* MakeImage(QWidget* form, const QString& name, const QRect& geometry) {
  return Place<QLabel>(form, name, geometry);
}

QLabel* MakeImage(QWidget* form, const QString& name, const QRect& geometry, const ImageCollection& images,
                  const QString& pictureName) {
  QLabel* image = MakeImage(form, name, geometry);
  ShowPicture(image, images, pictureName, geometry.size());
  return image;
}

void ShowPicture(QLabel* image, const ImageCollection& images, const QString& pictureName,
                 const QSize& size) {
  // At the window's scale the picture is made from its source at the scaled size, not shrunk when drawn: the
  // size its box gets where it stands (a box's scaled edges may make it a pixel smaller than its size
  // scaled, and a picture larger than its box loses its last line).
  const QSize shown = Scaled(QRect(DesignGeometry(image).topLeft(), size)).size();
  image->setPixmap(QPixmap::fromImage(images.ScaledImage(pictureName, shown.width(), shown.height())));
}

ClickableImage* MakeResetImage(QWidget* form, const QString& name, const QRect& geometry,
                               const ImageCollection& images, bool withHint) {
  auto* image = Place<ClickableImage>(form, name, geometry);
  ShowPicture(image, images, QString::fromLatin1(kResetPicture), geometry.size());
  if (withHint) SetTranslatedToolTip(image, kResetHint);
  return image;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const SourceText& caption,
                        const QRect& geometry) {
  return PlaceWithCaption<QCheckBox>(parent, name, caption, geometry);
}

NumberBox* MakeNumberBox(QWidget* form, const QString& name, const QRect& geometry,
                         const NumberBoxSettings& settings, const QColor& background) {
  auto* box = Place<NumberBox>(form, name, geometry);
  box->setRange(settings.minimum, settings.maximum);
  box->setSteps(settings.smallStep, settings.largeStep);
  if (settings.maxCharacters > 0) box->setMaxCharacters(settings.maxCharacters);
  box->setValue(settings.value);
  box->setBackgroundColor(background);
  return box;
}

void EnableEdits(std::initializer_list<QWidget*> controls, QLabel* marker, bool editable) {
  for (QWidget* control : controls) control->setEnabled(editable);
  if (!editable) marker->hide();
}

void RunHandler(const ErrorBox& showError, QWidget* form, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    const QString message = ErrorMessage(error);
    if (showError) {
      showError(message);
    } else {
      QMessageBox::critical(form, QStringLiteral("Quaystead"), message);
    }
  }
}

QString ToQString(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToStdString(const QString& text) {
  return text.toUtf8().toStdString();
}

}  // namespace quaystead::panel
