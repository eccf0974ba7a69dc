#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <initializer_list>

#include "model/editor_model.h"
#include "ui/translation.h"

class QCheckBox;
class QLabel;

namespace quaystead {

class ClickableImage;
class ImageCollection;
class NumberBox;

// The controls the three panels place on the main window, with the looks they share.
namespace panel {

inline const QColor kControlTextColour{78, 62, 48};      // radio buttons and check boxes
inline const QColor kValueBackground{235, 212, 170};     // the number boxes of the fixed layout
inline const QColor kRowValueBackground{232, 216, 189};  // the public-service rows' number boxes
inline constexpr char kFontFamily[] = "Heuristica";
inline constexpr char kMarkerPicture[] = "MiniDotRed";
inline constexpr char kMarkerFramePicture[] = "Minidot";
inline constexpr char kResetPicture[] = "Reset";
inline constexpr SourceText kResetHint = TranslatableText("panel", "Zurücksetzen");
// Set on the labels MakeLabel sizes to their text: a new font or a new language sizes them again.
inline constexpr char kFitsItsTextProperty[] = "quaysteadFitsItsText";

// "Heuristica" at the character height in pixels.
void SetFontPixels(QWidget* widget, int pixels);
void SetTextColour(QWidget* widget, const QColor& colour);

// A label with the caption, in "Heuristica" at `fontPixels` when that is not 0; its size is the rectangle's
// unless the rectangle is empty, then it fits the text in that font.
QLabel* MakeLabel(QWidget* form, const QString& name, const QString& caption, const QRect& geometry,
                  int fontPixels = 0);
// The same with a caption that follows the program's language.
QLabel* MakeLabel(QWidget* form, const QString& name, const SourceText& caption, const QRect& geometry,
                  int fontPixels = 0);
// Fits every label of the form that MakeLabel sized to its text to the text again: the display font is
// registered after the panels are made, and a label measured before that has the fallback font's size.
void FitAutoSizedLabels(QWidget* form);
// Lets the label's text start up to `shiftLimit` pixels left of the label's place when it would otherwise
// come closer than `clearance` pixels to the label's right edge, where the next control stands; the right
// edge stays. FitLongText applies it to the text the label shows now (RetranslateTexts does so after a new
// language, ScaleControls once the label has its scaled font); in a scaled window it also draws a name that
// is on one line in the design a little smaller where the display's font makes it wider than its line.
void LetLongTextStartEarlier(QLabel* label, int clearance, int shiftLimit);
void FitLongText(QLabel* label);
// A control of the form under its designer's name, at its place.
template <typename Control>
Control* Place(QWidget* form, const QString& name, const QRect& geometry) {
  auto* control = new Control(form);
  control->setObjectName(name);
  control->setGeometry(geometry);
  return control;
}
// The same for a control with a caption that follows the program's language, skipped by Tab: a click gives it
// the focus.
template <typename Control>
Control* PlaceWithCaption(QWidget* form, const QString& name, const SourceText& caption,
                          const QRect& geometry) {
  auto* control = Place<Control>(form, name, geometry);
  SetTranslatedText(control, caption);
  control->setFocusPolicy(Qt::ClickFocus);
  return control;
}

// A picture box showing the collection's picture at the given size (a null picture leaves it empty); the
// second form shows the picture at the box's size at once.
QLabel* MakeImage(QWidget* form, const QString& name, const QRect& geometry);
QLabel* MakeImage(QWidget* form, const QString& name, const QRect& geometry, const ImageCollection& images,
                  const QString& pictureName);
void ShowPicture(QLabel* image, const ImageCollection& images, const QString& pictureName, const QSize& size);
ClickableImage* MakeResetImage(QWidget* form, const QString& name, const QRect& geometry,
                               const ImageCollection& images, bool withHint);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const SourceText& caption,
                        const QRect& geometry);

struct NumberBoxSettings {
  int minimum = 0;
  int maximum = 0;
  int smallStep = 1;
  int largeStep = 10;
  int maxCharacters = 0;  // 0: the box's own limit
  int value = 0;
};
NumberBox* MakeNumberBox(QWidget* form, const QString& name, const QRect& geometry,
                         const NumberBoxSettings& settings, const QColor& background);

// Enables or disables controls the player edits; disabled, their change marker is hidden (a value the player
// cannot change shows no change).
void EnableEdits(std::initializer_list<QWidget*> controls, QLabel* marker, bool editable);

// Shows an error that ended an event handler; the program keeps running.
using ErrorBox = std::function<void(const QString& message)>;

// Runs an event handler's work; an error ends it and is shown with its message in the error box given, or in
// the standard error box when none is given.
void RunHandler(const ErrorBox& showError, QWidget* form, const std::function<void()>& work);

// The text of a settings value as the program writes and the box shows it.
QString ToQString(const std::string& text);
std::string ToStdString(const QString& text);

}  // namespace panel
}  // namespace quaystead
