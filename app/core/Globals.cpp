/*
 * Holds the shared values as they stand before start-up fills them in.
 */
#include "Globals.h"

QString StartupArgument = QStringLiteral("0");
int AutoExit = 0;
QStringList StartupTable;
QByteArray RawText;
QString InstallPath;

TForm1 *Form1 = nullptr;
TForm3 *Form3 = nullptr;
TForm2 *Form2 = nullptr;
TForm4 *Form4 = nullptr;
