#pragma once

// The command-line rule of start-up: the program takes one argument, the raw
// rest of its command line after its own name (a file to open and decode, or
// the word "autoexit").
//
// Linux hands a program its arguments already split into words, so the
// command line is first rebuilt as one string (the program's path in double
// quotes, then the arguments joined with single blanks) and the argument is
// then cut from that string exactly as from a Windows command line. These are
// pure functions; start-up stores the result in the program-wide values.
//
// A Linux path may hold double quotes and tabs, which would end the quoted
// name early; the rebuilt line leaves them out of the name, which is only
// ever skipped, so the argument is cut exactly whatever the path holds.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace commandline {

// The command line as one string: `"program" arg1 arg2 ...`, the program's
// name without its double quotes and tabs.
QString rebuild(const QString &program, const QStringList &arguments);

// The rest of `commandLine` after the program's name, unchanged: quotes,
// inner blanks and trailing blanks stay.
QString extractArgument(QStringView commandLine);

struct StartupValues
{
    QString startupArgument = QStringLiteral("0");
    int autoExit = 0;
};

// The values start-up derives from the argument: it becomes StartupArgument
// when it has at least three characters, and "autoexit" exactly sets AutoExit.
StartupValues startupValues(const QString &argument);

} // namespace commandline
