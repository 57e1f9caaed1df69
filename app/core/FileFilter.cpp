/*
 * Converts pipe-separated filter pairs into Qt's name filters, and reads a suffix back out of such
 * a filter.
 */
#include "FileFilter.h"

QStringList qtNameFilters(const QString &pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    // Steps by pairs; a last description without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        QString pattern = parts[i + 1];
        // Compared before the pattern is rewritten, so "all files (*.*)" loses its old brackets
        // and ends as "all files (*)".
        const QString bracketed = QLatin1Char('(') + pattern + QLatin1Char(')');
        if (description.endsWith(bracketed))
            description.chop(bracketed.size());
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << description.trimmed() + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return filters;
}

QString filterSuffix(const QString &qtFilter)
{
    const qsizetype open = qtFilter.lastIndexOf(QLatin1Char('('));
    if (open < 0 || !qtFilter.endsWith(QLatin1Char(')')))
        return {};
    const QString first = qtFilter.mid(open + 1, qtFilter.size() - open - 2).section(QLatin1Char(' '), 0, 0);
    // Needs "*." plus at least one character and no further star: "*.tar.gz" gives "tar.gz", "*.*"
    // gives nothing.
    if (!first.startsWith(QLatin1String("*.")) || first.size() < 3 || first.mid(2).contains(QLatin1Char('*')))
        return {};
    return first.mid(2);
}
