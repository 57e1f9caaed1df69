/*
 * Turns file names from the system's bytes into QStrings and back without loss, and mends names
 * that Qt has already decoded lossily. fromNative() and toNative() are inverses for any name that
 * came from the system; toNative() and display() tell an escaped byte by the same test,
 * isEscapeAt(). On Unix the helpers that look at the disk pass names through this pair too, and
 * recoverListedName() uses them to walk a path from the root. Nothing is kept between calls.
 */
#include "NativePath.h"

#include "CodePage.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#endif

namespace nativepath {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// A byte below 0x80 is ASCII and so valid UTF-8 by itself, which leaves 0xDC80 to 0xDCFF for
// escapes: byte E9 becomes 0xDCE9.
bool isEscape(char16_t unit) { return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF; }

// A lone escape, not the second half of a surrogate pair.
bool isEscapeAt(QStringView name, qsizetype i)
{
    // U+1F4E9 is stored as D83D DCE9; without the look back, its second half would pass for the
    // byte E9.
    return isEscape(name[i].unicode()) && (i == 0 || !name[i - 1].isHighSurrogate());
}

bool exists(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat info = {};
    // lstat() does not follow a link, so a link whose target is gone still counts as existing.
    return ::lstat(toNative(path).constData(), &info) == 0;
#else
    return QFile::exists(path);
#endif
}

// The names in `folder` as the system has them.
QStringList entries(const QString &folder)
{
    QStringList names;
#ifdef Q_OS_UNIX
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(toNative(folder).constData()), &::closedir);
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir.get()))
        names << fromNative(entry->d_name);
#else
    names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
#endif
    return names;
}

} // namespace

QString fromNative(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        const int length = codepage::utf8SequenceLength(p, end);
        if (length == 0) {
            // Just one byte is consumed, so decoding resumes right after it: in "caf", E9, ".txt"
            // the ending is read as usual.
            name.append(QChar(char16_t(kEscapeBase + *p)));
            ++p;
            continue;
        }
        const char32_t cp = codepage::decodeUtf8Sequence(p, length);
        name.append(QChar::fromUcs4(cp));
        p += length;
    }
    return name;
}

QByteArray toNative(QStringView name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        if (isEscapeAt(name, i)) {
            bytes.push_back(char(unit - kEscapeBase));
        } else if (QChar::isHighSurrogate(unit) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            codepage::appendUtf8(bytes, QChar::surrogateToUcs4(unit, name[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(unit)) {
            // A surrogate that is neither an escape nor half of a pair, such as 0xDC41, has no
            // UTF-8 form and goes out as U+FFFD.
            codepage::appendUtf8(bytes, QChar::ReplacementCharacter);
        } else {
            codepage::appendUtf8(bytes, unit);
        }
    }
    return bytes;
}

QString display(QStringView name)
{
    QString shown;
    shown.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        // For people only: 0xDCE9 becomes the four characters \xE9, which toNative() would not
        // turn back into a byte.
        if (isEscapeAt(name, i))
            shown += QStringLiteral("\\x") + QString::number(name[i].unicode() - kEscapeBase, 16).toUpper();
        else
            shown += name[i];
    }
    return shown;
}

QString currentFolder()
{
#ifdef Q_OS_UNIX
    // Given no buffer, getcwd() allocates one, which must go to free().
    const std::unique_ptr<char, void (*)(void *)> current(::getcwd(nullptr, 0), &std::free);
    return current ? fromNative(current.get()) : QDir::currentPath();
#else
    return QDir::currentPath();
#endif
}

QString absolute(const QString &name, const QString &folder)
{
    if (QDir::isAbsolutePath(name))
        return QDir::cleanPath(name);
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

QString absolute(const QString &name)
{
    return QDir::isAbsolutePath(name) ? QDir::cleanPath(name) : absolute(name, currentFolder());
}

QString fromLocalFileUrl(const QUrl &url)
{
    if (!url.isLocalFile())
        return QString();
    // The fully encoded path keeps every byte that is not UTF-8 as an escape.
    const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    const QString host = url.host();
    return host.isEmpty() ? fromNative(path) : QStringLiteral("//") + host + fromNative(path);
}

QString recoverListedName(const QString &path)
{
    // A path that exists has U+FFFD in its real name, and a relative one cannot be walked from the
    // root.
    if (!path.contains(QChar::ReplacementCharacter) || exists(path) || !QDir::isAbsolutePath(path))
        return path;
    QString found;
    for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString folder = found.isEmpty() ? QStringLiteral("/") : found;
        QString next = found + QLatin1Char('/') + part;
        if (part.contains(QChar::ReplacementCharacter) && !exists(next)) {
            QStringList matches;
            for (const QString &entry : entries(folder)) {
                // Each entry is decoded again as Qt does it, to compare like with like.
                if (QFile::decodeName(toNative(entry)) == part)
                    matches << entry;
            }
            // Names ending in the bytes E8 and E9 look the same to Qt; with two candidates,
            // guessing could open the wrong file.
            if (matches.size() != 1)
                return path;
            next = found + QLatin1Char('/') + matches.constFirst();
        }
        found = next;
    }
    return found;
}

} // namespace nativepath
