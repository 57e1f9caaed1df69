/*
 * Builds the text of a MIME package and a desktop entry for one registered extension. A registry
 * command is first split into program and arguments by parseShellCommand(), then execLine() writes
 * it again under the Desktop Entry quoting rules, and desktopEntry() adds the key file's escaping
 * on top. Both files name the type through mimeTypeFor(), which is what ties the glob in one to
 * the program in the other. The functions keep no state between calls; the disk is asked only
 * through the caller's isProgram.
 */
#include "FreedesktopFiles.h"

#include <QFileInfo>

#include <algorithm>

namespace freedesktop {
namespace {

// The extension without its dot, lower case, in characters that MIME type
// names and file names both take; anything else is written as "_" and two
// hexadecimal digits per UTF-8 byte, so different extensions never meet.
QString encodedExtension(const QString &extension)
{
    const QString bare = extension.startsWith(QLatin1Char('.')) ? extension.mid(1) : extension;
    QString out;
    for (const char c : bare.toLower().toUtf8()) {
        // "_" is not plain, so it is encoded too: ".c_d" gives "c_5fd". A bare "_" would make an
        // extension that spells out an escape collide with the one it encodes.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
        if (plain)
            out += QLatin1Char(c);
        else
            out += QStringLiteral("_%1").arg(static_cast<uchar>(c), 2, 16, QLatin1Char('0'));
    }
    return out;
}

// The characters that make the Desktop Entry rules ask for quotes.
bool needsQuotes(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // Without quotes an empty argument would vanish between the blanks of the line.
    if (argument.isEmpty())
        return true;
    for (const QChar c : argument) {
        if (reserved.contains(c))
            return true;
    }
    return false;
}

QString quoted(const QString &argument)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : argument) {
        // These four keep a special meaning inside double quotes; the other reserved characters
        // are covered by the quotes alone.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('"');
}

QString doublePercent(QString text) { return text.replace(QLatin1Char('%'), QStringLiteral("%%")); }

bool isFilePlaceholder(const QString &argument)
{
    // Only an argument that is the placeholder and nothing else counts; "%1" within a longer
    // argument is ordinary text to execLine().
    return argument == QLatin1String("%1") || argument.compare(QLatin1String("%L"), Qt::CaseInsensitive) == 0;
}

// Glob characters in an extension stand for themselves.
QString globPattern(const QString &extension)
{
    QString out = QStringLiteral("*");
    for (const QChar c : extension.toLower()) {
        // A bracket set of one character matches just that character: ".a[b" gives "*.a[[]b". A
        // "]" outside a set is already literal.
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('['))
            out += QLatin1Char('[') + c + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

QString descriptionOf(const FileTypeRegistration &registration)
{
    if (!registration.description.isEmpty())
        return registration.description;
    return registration.extension.mid(1).toUpper() + QStringLiteral(" file");
}

// Splits the arguments after the program: blanks separate them, and quotes
// group blanks into one argument without being part of it.
QStringList splitArguments(const QString &text)
{
    QStringList arguments;
    QString current;
    bool inQuotes = false;
    // Tells an empty quoted argument from a mere run of blanks: -a "" b gives three arguments, the
    // second empty. Backslashes are ordinary characters here, and an unclosed quote takes in the
    // rest of the text.
    bool started = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"')) {
            inQuotes = !inQuotes;
            started = true;
        } else if (c.isSpace() && !inQuotes) {
            if (started)
                arguments << current;
            current.clear();
            started = false;
        } else {
            current += c;
            started = true;
        }
    }
    if (started)
        arguments << current;
    return arguments;
}

} // namespace

QString mimeTypeFor(const QString &extension)
{
    return QStringLiteral("application/x-formwren-") + encodedExtension(extension);
}

QString fileBaseName(const QString &extension) { return kOwnPrefix + encodedExtension(extension); }

ShellCommand parseShellCommand(const QString &command, const std::function<bool(const QString &)> &isProgram)
{
    const QString text = command.trimmed();
    ShellCommand result;
    qsizetype rest = text.size();
    if (text.startsWith(QLatin1Char('"'))) {
        qsizetype chosen = -1;
        // For "/opt/a" b/run" "%1" the quote after /opt/a is the first candidate. If that is no
        // file but /opt/a" b/run is, the later quote wins and "%1" is left as the argument. When
        // no candidate names a file, the first one stands.
        for (qsizetype i = 1; i < text.size(); ++i) {
            if (text.at(i) != QLatin1Char('"') || (i + 1 < text.size() && !text.at(i + 1).isSpace()))
                continue;
            if (chosen < 0)
                chosen = i;
            if (isProgram(text.mid(1, i - 1))) {
                chosen = i;
                break;
            }
        }
        // With no closing quote the whole remaining text is the program and there are no
        // arguments.
        result.program = chosen < 0 ? text.mid(1) : text.mid(1, chosen - 1);
        rest = chosen < 0 ? text.size() : chosen + 1;
    } else {
        qsizetype end = 0;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        result.program = text.left(end);
        rest = end;
    }
    result.arguments = splitArguments(text.mid(rest));
    return result;
}

QString execLine(const ShellCommand &command)
{
    QStringList arguments = command.arguments;
    QString program = command.program;
    if (program.contains(QLatin1Char('%'))) {
        // Prepended in reverse, so the order becomes -c, the script, the program, its arguments.
        // The shell takes the word after the script as $0 and the rest as $@, so /opt/50%/run with
        // %1 ends up as: sh -c "exec \"\$0\" \"\$@\"" /opt/50%%/run %f
        arguments.prepend(program);
        arguments.prepend(QStringLiteral("exec \"$0\" \"$@\""));
        arguments.prepend(QStringLiteral("-c"));
        program = QStringLiteral("sh");
    }
    QString line = doublePercent(needsQuotes(program) ? quoted(program) : program);
    for (const QString &argument : std::as_const(arguments)) {
        line += QLatin1Char(' ');
        // Tested before the percent signs are doubled, since "%1" would otherwise become the
        // literal "%%1". The field code stays outside quotes, as the Desktop Entry rules require.
        if (isFilePlaceholder(argument))
            line += QStringLiteral("%f");
        else
            line += doublePercent(needsQuotes(argument) ? quoted(argument) : argument);
    }
    return line;
}

bool isPlainWord(const QString &word)
{
    // Also turns away the empty word, which needsQuotes() reports as needing quotes.
    if (needsQuotes(word))
        return false;
    return std::none_of(word.cbegin(), word.cend(), [](QChar c) {
        return c == QLatin1Char('%') || c == QLatin1Char('[') || c == QLatin1Char(']') || c.unicode() < 0x20
            || c.unicode() == 0x7f;
    });
}

QString escapeKeyFileValue(const QString &value)
{
    QString out;
    // One pass over the input, so the backslashes added here are not escaped again.
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    // Readers drop blanks after the "=", so only a leading one needs the escape; a leading tab has
    // already become "\t".
    if (out.startsWith(QLatin1Char(' ')))
        out.replace(0, 1, QStringLiteral("\\s"));
    return out;
}

QString escapeXml(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (c == QLatin1Char('&'))
            out += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            out += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            out += QStringLiteral("&gt;");
        else if (c == QLatin1Char('"'))
            out += QStringLiteral("&quot;");
        else if (c == QLatin1Char('\''))
            out += QStringLiteral("&apos;");
        else if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xFFFE || u == 0xFFFF)
            out += QLatin1Char(' ');
        else
            out += c;
    }
    return out;
}

QByteArray mimePackage(const FileTypeRegistration &registration, bool iconIsThemed)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    text += QStringLiteral("  <mime-type type=\"%1\">\n").arg(escapeXml(mimeTypeFor(registration.extension)));
    text += QStringLiteral("    <comment>%1</comment>\n").arg(escapeXml(descriptionOf(registration)));
    // The icon element takes a theme name, so a picture's path is left out here; desktopEntry()
    // writes either kind.
    if (iconIsThemed && !registration.icon.isEmpty())
        text += QStringLiteral("    <icon name=\"%1\"/>\n").arg(escapeXml(registration.icon));
    text += QStringLiteral("    <glob pattern=\"%1\" weight=\"%2\"/>\n")
                .arg(escapeXml(globPattern(registration.extension)))
                .arg(kGlobWeight);
    text += QStringLiteral("  </mime-type>\n</mime-info>\n");
    return text.toUtf8();
}

QByteArray desktopEntry(const FileTypeRegistration &registration, const ShellCommand &command)
{
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\n");
    // The fallback uses the program of the command passed in. A caller that passes a link in place
    // of the program must fill in the name first, or the entry is named after the link.
    const QString name = registration.name.isEmpty() ? QFileInfo(command.program).fileName() : registration.name;
    text += QStringLiteral("Name=%1\n").arg(escapeKeyFileValue(name));
    text += QStringLiteral("Comment=%1\n").arg(escapeKeyFileValue(descriptionOf(registration)));
    // Two layers of escaping, in this order: a "$" in an argument becomes "\$" in execLine() and
    // "\\$" in the file. A reader undoes them the other way round.
    text += QStringLiteral("Exec=%1\n").arg(escapeKeyFileValue(execLine(command)));
    if (!registration.icon.isEmpty())
        text += QStringLiteral("Icon=%1\n").arg(escapeKeyFileValue(registration.icon));
    // Needs no escaping, as the encoded extension cannot hold the ";" that ends a list item.
    text += QStringLiteral("MimeType=%1;\n").arg(mimeTypeFor(registration.extension));
    // NoDisplay keeps the entry out of menus while it can still open files of its type.
    text += QStringLiteral("NoDisplay=true\nTerminal=false\n");
    return text.toUtf8();
}

} // namespace freedesktop
