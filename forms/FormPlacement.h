#pragma once

// Where the program's windows appear: centred on the screen they are shown
// on, as the forms were designed to open. FormBuilder calls it when a form is
// first shown; how big a window is stays the form's own business.

class QWidget;

// Moves `window` so that its frame is centred on the available area of its
// screen (the primary screen when it has none yet).
void centreOnScreen(QWidget *window);
