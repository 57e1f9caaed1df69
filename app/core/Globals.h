#pragma once

// The program-wide values that live for the whole run. Only the GUI thread
// touches them.

#include <QByteArray>
#include <QString>
#include <QStringList>

class TForm1;
class TForm2;
class TForm3;
class TForm4;

// The application title: names the program on the desktop, captions its
// message boxes, and names the single-instance mark and the file type.
inline const QString kApplicationTitle = QStringLiteral("Formwren");

// The one command-line argument when it has at least three characters, else "0".
extern QString StartupArgument;
// 1 when StartupArgument is exactly "autoexit".
extern int AutoExit;
// The absolute paths of a `formwren --table PATH...` start, opened in the
// Submissions window; empty for any other start.
extern QStringList StartupTable;
// The editor's whole text, copied just before each decoding.
extern QByteArray RawText;
// The install folder read from the registry; the message dialogs start in its
// "messages" folder when the user may save there (see MessageFolder.h).
extern QString InstallPath;

// The program's windows, created at start-up in this order and kept until exit.
extern TForm1 *Form1;
extern TForm3 *Form3;
extern TForm2 *Form2;
extern TForm4 *Form4;
