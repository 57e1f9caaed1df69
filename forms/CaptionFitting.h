#pragma once

// Room for a longer caption. The forms place their controls at fixed places
// made for the English captions; a translation is often longer. Before a form
// is first shown, every button, check box, label and group box whose caption
// needs more room than its place gets it: the control grows to the right,
// what stands to its right in the same row moves along, what holds it
// (a group box drawn around it, a panel, the form) grows with it. Nothing is
// ever made smaller, so a form whose captions fit keeps its places exactly.

class QWidget;

namespace captionfitting {

// Gives every caption of `form` the room it needs, as said above; a form
// with a fixed size gets the size that holds its grown controls.
void fit(QWidget *form);

} // namespace captionfitting
