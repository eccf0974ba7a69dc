#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class QWidget;

namespace quaystead {

// The factor by which a window whose outer size (client area and frame together) is `outerSize` is drawn so
// that it fits into `available`: 1 when it fits as designed, else the smaller of the two ratios.
double FitFactor(const QSize& available, const QSize& outerSize);

// The largest frame a window is expected to get, across and down: window managers' title bars of up to 36
// pixels with their borders, and Windows' frames, whose window rectangle counts the resize borders too.
inline constexpr QSize kLargestFrame{16, 40};
// The same, and small enough that `content` (the part of the client area the layout uses) drawn at the factor
// still fits beside a frame of kLargestFrame: the frame keeps its size when the window is drawn smaller.
double FitFactor(const QSize& available, const QSize& outerSize, const QSize& content);

// The scale the windows are drawn at: 1 (the design's pixels) unless the screen is too small for the main
// window. FitToPrimaryScreen sets it from the primary screen's available area (without task bars, in the
// system's logical pixels); it is set once, before the first window is made.
double WindowScale();
void SetWindowScale(double scale);
void FitToPrimaryScreen(const QSize& outerSize, const QSize& content);

// A length, place or rectangle of the design at the window's scale. A rectangle's edges are scaled, so that
// controls that touch in the design touch when scaled.
int Scaled(int designPixels);
QFont ScaledFont(QFont design);
QSize Scaled(const QSize& design);
QRect Scaled(const QRect& design);

// Draws the window's controls at WindowScale: every control takes its design place and size scaled, its font
// (with its size) scaled, and its margins scaled (a text label's top margin two pixels more), a check box or
// radio button at least as wide as its text with its indicator, which keeps its size; the window takes
// `designSize` scaled (when valid; otherwise its placement sizes it). The design values are kept on the
// controls at the first call, so calling it again scales from the design, never twice. Controls that lay out
// their own parts (number boxes, text fields) place them themselves. Pictures are made at the scaled size
// where they are shown (panel::ShowPicture). Nothing happens at scale 1.
void ScaleControls(QWidget* window, const QSize& designSize);
// The control's place in design pixels; SetDesignGeometry gives it a new one and places it at the scale.
QRect DesignGeometry(const QWidget* control);
void SetDesignGeometry(QWidget* control, const QRect& design);
// The control's font of the design (its font before ScaleControls scaled it).
QFont DesignFont(const QWidget* control);
// True once ScaleControls has drawn the control at the scale (its design is kept on it).
bool DrawnAtScale(const QWidget* control);

}  // namespace quaystead
