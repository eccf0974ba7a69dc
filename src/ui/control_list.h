#pragma once

#include <QByteArray>

class QWidget;

namespace quaystead {

// Every control the window shows, for a program that makes the same controls with the toolkit alone (the
// start-up benchmark's yardstick, bench/controls_window.cpp), as UTF-8 text: one line per thing, its kind
// ("window", then "control"), then its fields as KEY=VALUE, all separated by tabs (a value's backslash, tab,
// carriage return and line feed written \\, \t, \r and \n). Plain text rather than JSON: the yardstick reads
// it on its way to the window, and the toolkit's JSON reader would cost it 3 ms.
//
// The window's line gives its size and title; the controls follow in creation order, a container before what
// it holds. Per control: its objectName, its class and the toolkit class it is made of ("qtClass": the first
// of its classes that is the toolkit's own), "parent" (the index of the container it lies in among the
// controls, -1 for the window), its geometry in the window's client coordinates, whether it is enabled and
// has the focus, its focus policy, and what it shows: a label's text, alignment, wrapping, margins and the
// size of its picture; a button's text, checked state, the size of its icon and whether it opens a menu; a
// number box's text, value and range; its tool tip where it has one. Both kinds give their font (font.family,
// font.pixelSize, font.weight; Qt's own description, "font", where it is not the container's) and the text
// and background colours ("palette.ROLE") they do not have from their container. The parts a control is made
// of (a number box's text field and arrows) are the control's own and are not listed.
QByteArray ShownControlsList(const QWidget& window);

}  // namespace quaystead
