#include "ui/window_scale.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMargins>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/panel_widgets.h"

namespace quaystead {

namespace {

constexpr char kDesignGeometry[] = "quaysteadDesignGeometry";
constexpr char kDesignFont[] = "quaysteadDesignFont";
constexpr char kDesignMargins[] = "quaysteadDesignMargins";

double windowScale = 1.0;

// Controls whose children are placed by the design (the window itself, group boxes, plain containers), not
// by the control's own layout.
bool PlacesChildrenByDesign(const QWidget* widget) {
  if (qobject_cast<const QAbstractSpinBox*>(widget) != nullptr) return false;
  if (qobject_cast<const QAbstractScrollArea*>(widget) != nullptr) return false;
  return qobject_cast<const QGroupBox*>(widget) != nullptr ||
         widget->metaObject() == &QWidget::staticMetaObject;
}

void CollectControls(QWidget* parent, std::vector<QWidget*>& controls) {
  for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Windows of their own (the message and help windows) scale themselves.
    if (child->isWindow()) continue;
    controls.push_back(child);
    if (PlacesChildrenByDesign(child)) CollectControls(child, controls);
  }
}

void RememberDesign(QWidget* widget) {
  if (!widget->property(kDesignGeometry).isValid()) widget->setProperty(kDesignGeometry, widget->geometry());
  if (!widget->property(kDesignFont).isValid()) widget->setProperty(kDesignFont, widget->font());
  if (!widget->property(kDesignMargins).isValid()) {
    const QMargins margins = widget->contentsMargins();
    widget->setProperty(kDesignMargins,
                        QRect(margins.left(), margins.top(), margins.right(), margins.bottom()));
  }
}

}  // namespace

double FitFactor(const QSize& available, const QSize& outer) {
  if (available.isEmpty() || outer.isEmpty()) return 1.0;
  const double across = static_cast<double>(available.width()) / outer.width();
  const double down = static_cast<double>(available.height()) / outer.height();
  return std::min({1.0, across, down});
}

double FitFactor(const QSize& available, const QSize& outer, const QSize& content) {
  const double factor = FitFactor(available, outer);
  if (content.isEmpty()) return factor;
  const QSize room = available - kLargestFrame;
  if (room.isEmpty()) return factor;
  return std::min({factor, static_cast<double>(room.width()) / content.width(),
                   static_cast<double>(room.height()) / content.height()});
}

double WindowScale() {
  return windowScale;
}

void SetWindowScale(double scale) {
  windowScale = std::clamp(scale, 0.1, 1.0);
}

void FitToPrimaryScreen(const QSize& outerSize, const QSize& content) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    SetWindowScale(FitFactor(screen->availableGeometry().size(), outerSize, content));
  }
}

int Scaled(int designPixels) {
  return static_cast<int>(std::lround(designPixels * windowScale));
}

QFont ScaledFont(QFont font) {
  if (windowScale >= 1.0) return font;
  if (font.pixelSize() > 0) {
    // A fractional size, so that every text keeps its proportion to its control (whole pixels would make a
    // text up to a few per cent wider than its scaled control).
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dotsPerInch = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    font.setPointSizeF(font.pixelSize() * windowScale * 72.0 / dotsPerInch);
  } else if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * windowScale);
  }
  return font;
}

QSize Scaled(const QSize& design) {
  return {Scaled(design.width()), Scaled(design.height())};
}

QRect Scaled(const QRect& design) {
  const int left = Scaled(design.left());
  const int top = Scaled(design.top());
  return {left, top, Scaled(design.left() + design.width()) - left,
          Scaled(design.top() + design.height()) - top};
}

void ScaleControls(QWidget* window, const QSize& designSize) {
  if (windowScale >= 1.0) return;
  std::vector<QWidget*> controls;
  CollectControls(window, controls);
  // Every design value is taken before anything changes: a child's font is inherited from its scaled parent.
  RememberDesign(window);
  for (QWidget* control : controls) RememberDesign(control);

  window->setFont(ScaledFont(DesignFont(window)));
  if (designSize.isValid()) window->setFixedSize(Scaled(designSize));
  for (QWidget* control : controls) {
    control->setFont(ScaledFont(DesignFont(control)));
    const QRect margins = control->property(kDesignMargins).toRect();
    // A fractional font's glyphs (a capital umlaut's dots most) rise up to two pixels above its rounded
    // ascent, where a label would cut them; a picture keeps the whole box.
    const auto* label = qobject_cast<const QLabel*>(control);
    const int riseAboveAscent = label != nullptr && label->pixmap().isNull() ? 2 : 0;
    control->setContentsMargins(Scaled(margins.left()), Scaled(margins.top()) + riseAboveAscent,
                                Scaled(margins.width()), Scaled(margins.height()));
    control->setGeometry(Scaled(control->property(kDesignGeometry).toRect()));
    // A check box's or radio button's indicator keeps its size at every scale: the control grows to keep
    // its text whole.
    if (qobject_cast<const QAbstractButton*>(control) != nullptr &&
        qobject_cast<const QPushButton*>(control) == nullptr) {
      control->ensurePolished();
      if (control->sizeHint().width() > control->width())
        control->resize(control->sizeHint().width(), control->height());
    }
    // A label sized to its text is sized to it in the scaled font.
    if (control->property(panel::kFitsItsTextProperty).toBool()) control->adjustSize();
    // A long name measures itself again in the font it is now drawn with.
    if (auto* longText = qobject_cast<QLabel*>(control)) panel::FitLongText(longText);
  }
}

QRect DesignGeometry(const QWidget* control) {
  const QVariant design = control->property(kDesignGeometry);
  return design.isValid() ? design.toRect() : control->geometry();
}

void SetDesignGeometry(QWidget* control, const QRect& design) {
  control->setProperty(kDesignGeometry, design);
  control->setGeometry(Scaled(design));
}

QFont DesignFont(const QWidget* control) {
  const QVariant design = control->property(kDesignFont);
  return design.isValid() ? design.value<QFont>() : control->font();
}

bool DrawnAtScale(const QWidget* control) {
  return control->property(kDesignFont).isValid();
}

}  // namespace quaystead
