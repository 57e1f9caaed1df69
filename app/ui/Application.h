#pragma once

// The application object: Qt's, plus the places where the program's failures
// are caught. A command that fails throws an Error; the throw ends the command
// at once. Commands are connected through commandguard, which catches the
// error before it reaches Qt's code and shows the standard error box through
// the reporter this object installs; the event dispatch below does the same
// for anything else that throws, and the program goes on.

#include <QApplication>
#include <QString>

class QWidget;

class TApplication : public QApplication
{
public:
    // Qt sees only the program name: every command-line word belongs to the
    // program, so a file called "-reverse" is never taken as a Qt option.
    // Qt is configured through its environment variables instead.
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;

    // Asks the message loop to stop once control returns to it.
    static void Terminate();
};

// The text of the standard error box for `message`: the message, with a full
// stop added when its last character sorts after ".".
QString errorBoxText(const QString &message);

// The standard error box: critical icon, OK button, captioned with the
// application title.
void showErrorBox(const QString &message);
