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
//
// One option stands apart from that rule: `--table PATH...` as the first word
// opens the Submissions window on the paths. Those are taken as the separate
// words they are, since several paths joined by blanks could not be told
// apart again. Any other first word, "--table=x" or a "--table" later on the
// line included, is read by the classic rule as before.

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
    // The paths of a `--table` start; empty otherwise.
    QStringList table;
};

// The values start-up derives from the argument: it becomes StartupArgument
// when it has at least three characters, and "autoexit" exactly sets AutoExit.
StartupValues startupValues(const QString &argument);

inline const QString kTableOption = QStringLiteral("--table");

// The values of a start whose words after the program's name are
// `arguments`: a `--table` start's paths, each made absolute against
// `workingFolder` (names that are not UTF-8 keep their bytes, see
// NativePath.h) in the order given, once each, with StartupArgument "0";
// otherwise the classic argument cut from the rebuilt command line.
// Throws UsageError, with the message the user is shown, for `--table`
// without a path or with an empty one.
StartupValues startupValues(const QString &program, const QStringList &arguments, const QString &workingFolder);

} // namespace commandline
