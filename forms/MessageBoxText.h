#pragma once

// The text of a message box, shown whole however long it is and whatever
// the font. Qt's own label wraps only at word boundaries, so a file name
// without blanks runs past the box's edge, and it takes whatever width the
// box's layout gives it, which can be narrower than a line of its text.
// The text shown here is wrapped at word boundaries where it can be and
// anywhere inside a word too long for a line, in a width chosen from the
// text itself (no wider than a comfortable line or the screen allows), and
// the box is made as tall as the wrapped text.

class QMessageBox;

namespace messageboxtext {

// Shows `box`'s text whole, in a box at least `minimumWidth` pixels wide
// in its text column. Called each time the box is about to be shown, before
// it sizes itself; a box in rich text keeps Qt's own label.
void showWhole(QMessageBox *box, int minimumWidth);

} // namespace messageboxtext
