#pragma once

// What every window of the program does the way desktop users expect,
// whether a form of ours made it or Qt did (message boxes, progress, file
// and printer dialogs):
//
// - it is drawn in the forms' font, so that a message box does not speak in
//   a larger type than the window it belongs to;
// - Enter and Return press the focused push button, as Space does, as GTK
//   programs and the system the forms come from do. A dialog's default
//   button is left as it is: Enter on any other control still presses it;
// - a modal dialog asks the window manager for a title and a close box only,
//   and comes back at once where a window manager minimises it anyway.
//   Minimising a modal dialog would hide the window that waits for it, with
//   no way back on a desktop without a task bar, and maximising a box of
//   fixed size means nothing;
// - a dialog is at least as wide as its title needs, so that the title bar
//   does not cut the program's name;
// - a message box shows its whole text, wrapped, however long it is and
//   whatever the font (MessageBoxText.h);
// - the parts Qt leaves unnamed for screen readers get a name: a message
//   box's icon says what kind of message it is, a progress bar is named as
//   one; a line drawn across a form is a separator, not a frame.

#include <QObject>

class QApplication;
class QString;

namespace windowconventions {

// Gives `application` the forms' font and keeps the conventions above for
// every window it shows from now on. Once per application.
void install(QApplication *application);

// The width a dialog titled `title` needs so that a window manager's title
// bar (the desktop's bold title font, the program's icon and a close box)
// shows the whole title.
int titleWidth(const QString &title);

} // namespace windowconventions
