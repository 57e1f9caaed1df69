/*
 * Turns registry root identifiers into hive names and holds the rules for key paths, value names
 * and value data. Paths are plain strings compared without regard to case, and normalize() gives
 * them the one form that isBelow(), parent(), lastComponent() and join() work on. Nothing here
 * keeps state or touches a hive.
 */
#include "RegistryTypes.h"

#include <QStringDecoder>

QString registryRootName(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::ClassesRoot:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case RegistryRoot::CurrentUser:
        return QStringLiteral("HKEY_CURRENT_USER");
    case RegistryRoot::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case RegistryRoot::Users:
        return QStringLiteral("HKEY_USERS");
    case RegistryRoot::CurrentConfig:
        return QStringLiteral("HKEY_CURRENT_CONFIG");
    case RegistryRoot::DynData:
        return QStringLiteral("HKEY_DYN_DATA");
    }
    // Reached only by a number outside the enumerators, which gets an empty name.
    return {};
}

namespace registrypath {
namespace {

const QChar kSeparator = QLatin1Char('\\');

bool holdsLineBreakOrZero(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.unicode() == 0)
            return true;
    }
    return false;
}

} // namespace

std::optional<QString> normalize(const QString &path)
{
    // Only one backslash is taken from each end: "\a\b\" becomes "a\b", while "a\\" keeps one and
    // fails below on its empty last component.
    QString trimmed = path;
    if (trimmed.startsWith(kSeparator))
        trimmed.remove(0, 1);
    if (trimmed.endsWith(kSeparator))
        trimmed.chop(1);
    // The root has to leave here, as splitting "" would give one empty component and be refused.
    if (trimmed.isEmpty())
        return QString();
    if (holdsLineBreakOrZero(trimmed))
        return std::nullopt;
    const QStringList parts = trimmed.split(kSeparator);
    for (const QString &part : parts) {
        if (part.isEmpty())
            return std::nullopt;
    }
    return trimmed;
}

bool isValidValueName(const QString &name)
{
    return !name.contains(QLatin1Char('\r')) && !name.contains(QLatin1Char('\n'));
}

bool isValidValueData(const RegistryValue &value)
{
    if (value.type != RegistryType::String && value.type != RegistryType::ExpandString)
        return true;
    // Stateless makes a sequence cut off at the end of the data an error, instead of holding it
    // back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works only once its result is made into a string.
    const QString text = decoder.decode(value.data);
    return !decoder.hasError();
}

bool same(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool isBelow(const QString &path, const QString &ancestor)
{
    if (ancestor.isEmpty())
        return !path.isEmpty();
    // The size test comes first: it keeps at() in range and demands a character after the
    // separator. "Soft\A" is below "Soft" (6 > 5, separator at 4), but "Software" is not, having
    // "w" there.
    return path.size() > ancestor.size() + 1 && path.at(ancestor.size()) == kSeparator
        && same(path.left(ancestor.size()), ancestor);
}

QString parent(const QString &path)
{
    const qsizetype at = path.lastIndexOf(kSeparator);
    return at < 0 ? QString() : path.left(at);
}

// Without a separator lastIndexOf() gives -1, so mid(0) returns the whole path.
QString lastComponent(const QString &path) { return path.mid(path.lastIndexOf(kSeparator) + 1); }

QString join(const QString &path, const QString &child) { return path.isEmpty() ? child : path + kSeparator + child; }

} // namespace registrypath
