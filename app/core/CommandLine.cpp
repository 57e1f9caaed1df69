/*
 * Turns the words a program was started with into its start-up values. An ordinary start is joined
 * into one string, has the program's name cut off the front and is judged by what remains. A first
 * word equal to the table option bypasses that path, and the words after it are taken singly as
 * paths.
 */
#include "CommandLine.h"

#include "Error.h"
#include "NativePath.h"

#include <QCoreApplication>

namespace commandline {

QString rebuild(const QString &program, const QStringList &arguments)
{
    QString name = program;
    name.remove(QLatin1Char('"')).remove(QLatin1Char('\t'));
    QString line = QLatin1Char('"') + name + QLatin1Char('"');
    for (const QString &argument : arguments)
        line += QLatin1Char(' ') + argument;
    return line;
}

QString extractArgument(QStringView commandLine)
{
    auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype i = 0;
    const qsizetype n = commandLine.size();
    while (i < n && isBlank(commandLine[i]))
        ++i;
    if (i < n && commandLine[i] == QLatin1Char('"')) {
        ++i;
        // Blanks do not end a quoted name, but a tab does: `"/opt/my app" a b` leaves `a b`.
        while (i < n && commandLine[i] != QLatin1Char('"') && commandLine[i] != QLatin1Char('\t'))
            ++i;
        if (i < n && commandLine[i] == QLatin1Char('"'))
            ++i;
    } else {
        while (i < n && !isBlank(commandLine[i]))
            ++i;
    }
    while (i < n && isBlank(commandLine[i]))
        ++i;
    return commandLine.mid(i).toString();
}

StartupValues startupValues(const QString &argument)
{
    StartupValues values;
    // Shorter arguments are dropped, so "ab" leaves the default "0" in place.
    if (argument.size() >= 3)
        values.startupArgument = argument;
    if (values.startupArgument == QLatin1String("autoexit"))
        values.autoExit = 1;
    return values;
}

StartupValues startupValues(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    // value(0) yields an empty string when there are no arguments, so a bare start takes the
    // classic path.
    if (arguments.value(0) != kTableOption)
        return startupValues(extractArgument(rebuild(program, arguments)));
    const QStringList paths = arguments.mid(1);
    if (paths.isEmpty())
        throw UsageError(
            QCoreApplication::translate("CommandLine",
                                        "The option --table needs at least one mailbox, maildir, folder or file: "
                                        "formwren --table PATH..."));
    StartupValues values;
    for (const QString &path : paths) {
        if (path.isEmpty())
            throw UsageError(QCoreApplication::translate("CommandLine", "The option --table was given an empty path"));
        values.table.append(nativepath::absolute(path, workingFolder));
    }
    // Runs after the paths are made absolute, so a relative and an absolute spelling of one path
    // can match and count once.
    values.table.removeDuplicates();
    return values;
}

} // namespace commandline
