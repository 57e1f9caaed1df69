#include "CommandLine.h"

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
    if (argument.size() >= 3)
        values.startupArgument = argument;
    if (values.startupArgument == QLatin1String("autoexit"))
        values.autoExit = 1;
    return values;
}

} // namespace commandline
