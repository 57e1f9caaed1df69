#pragma once

// Where the program's windows appear: centred on the screen they are shown
// on, as the forms were designed to open. FormBuilder calls it when a form is
// first shown; how big a window is stays the form's own business. A window
// that belongs beside another (the Submissions window beside the main
// window) is placed where it covers none of it, as far as the screen allows.

#include <QRect>
#include <QSize>

class QWidget;

// Moves `window` so that its frame is centred on the available area of its
// screen (the primary screen when it has none yet).
void centreOnScreen(QWidget *window);

// The frame of a window of frame size `wanted` placed beside `owner` (a
// frame too) within `screen`, the screen's available area: right of it, else
// left, where the whole width fits; else on the wider of those sides, made
// narrower, when that leaves at least `minimum`; else below or above it in
// the same way; else against the screen's edge on the side of most room,
// overlapping the owner as little as the screen allows. `gap` pixels stay
// between the two.
QRect besideOwner(const QRect &owner, QSize wanted, const QRect &screen, QSize minimum, int gap);

// `frame` moved (and made smaller where it must) so that it lies on
// `screen`: a place kept from a larger screen or another layout of screens.
QRect keptOnScreen(const QRect &frame, const QRect &screen);
