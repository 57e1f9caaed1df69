/*
 * Reads and changes single values in INI files while leaving the rest of the file byte for byte as
 * it was. IniDocument holds the file as a list of lines, each with its exact text, its line break
 * and the offsets of its name and value, and edits replace, insert or erase whole lines. TIniFile
 * keeps only a path between calls: a read loads and parses the file afresh, and a write loads,
 * parses, edits and then replaces the file atomically. Read reports failures as a result,
 * ReadString turns them into the default, and WriteString throws IniFileError.
 */
#include "IniFile.h"

#include "AtomicFile.h"
#include "Error.h"
#include "TextCodec.h"
#include "UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <utility>

namespace {

constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF");

bool isBlankByte(char c) { return c == ' ' || c == '\t'; }

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Ignores case for ASCII letters only. Other bytes must match exactly, so "É" and "é" in UTF-8 are
// different names.
bool sameName(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

// The part of text[begin, end) without the blanks at either end.
std::pair<qsizetype, qsizetype> trimmedRange(QByteArrayView text, qsizetype begin, qsizetype end)
{
    // For a part that is all blanks, begin runs up to end and the empty range lies there. setValue
    // relies on this: in "key=  " the new value goes after the two blanks.
    while (begin < end && isBlankByte(text[begin]))
        ++begin;
    while (end > begin && isBlankByte(text[end - 1]))
        --end;
    return {begin, end};
}

QByteArrayView trimmed(QByteArrayView text)
{
    const auto [begin, end] = trimmedRange(text, 0, text.size());
    return text.sliced(begin, end - begin);
}

bool hasControlByte(QByteArrayView text)
{
    for (const char c : text) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and names
        // with UTF-8 letters would be refused.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            return true;
    }
    return false;
}

bool isValidSectionName(QByteArrayView name)
{
    // makeLine ends the header at the first ']', so a name containing one would be read back cut
    // short.
    return !name.isEmpty() && !hasControlByte(name) && !name.contains('[') && !name.contains(']');
}

bool isValidKeyName(QByteArrayView name)
{
    if (name.isEmpty() || hasControlByte(name) || name.contains('='))
        return false;
    const char first = name.front();
    // A key line that starts with one of these would be read back as a header or a comment. An '='
    // in the name, refused above, would move the split between name and value.
    return first != '[' && first != ';' && first != '#';
}

// A line feed would split the value into two lines on the next parse. Quotes, '=' and ';' are
// allowed, as makeLine takes the rest of the line literally.
bool isValidValue(QByteArrayView value) { return !value.contains('\n') && !value.contains('\r'); }

QByteArray lineBreakBytes(LineBreak lineBreak)
{
    return lineBreak == LineBreak::CrLf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

} // namespace

// The view points into this line's own text, so it must not be used after the line is changed or
// the list of lines grows or shrinks.
QByteArrayView IniDocument::Line::name() const { return QByteArrayView(text).sliced(nameBegin, nameEnd - nameBegin); }

QByteArrayView IniDocument::Line::valuePart() const
{
    return QByteArrayView(text).sliced(valueBegin, valueEnd - valueBegin);
}

// Comments and lines that could not be understood share Kind::Other, so the kind alone does not
// make a line blank.
bool IniDocument::Line::isBlank() const { return kind == Kind::Other && trimmed(text).isEmpty(); }

IniDocument::IniDocument(LineBreak lineBreak)
    : m_lineBreak(lineBreakBytes(lineBreak))
{}

// Classifies one line and records offsets into its text, without altering the text. "  Key = a b "
// gets the name range 2 to 5 and the value range 8 to 11, ends excluded. Lines that are neither a
// header nor a key keep their initial kind and are still written back.
IniDocument::Line IniDocument::makeLine(QByteArray text, QByteArray lineBreak)
{
    Line line;
    line.text = std::move(text);
    line.lineBreak = std::move(lineBreak);
    const QByteArrayView view(line.text);
    qsizetype start = 0;
    while (start < view.size() && isBlankByte(view[start]))
        ++start;
    if (start == view.size() || view[start] == ';' || view[start] == '#')
        return line;
    if (view[start] == '[') {
        // What follows the ']' does not count towards the name but stays in the text. Without a
        // ']' the line is no header, and the section before it goes on.
        const qsizetype close = view.indexOf(']', start + 1);
        if (close < 0)
            return line;
        line.kind = Kind::Section;
        std::tie(line.nameBegin, line.nameEnd) = trimmedRange(view, start + 1, close);
        return line;
    }
    // The first '=' splits the line, so "a=b=c" has the value "b=c".
    const qsizetype equals = view.indexOf('=', start);
    if (equals < 0)
        return line;
    const auto [nameBegin, nameEnd] = trimmedRange(view, start, equals);
    // A line such as "=x" has no name to look up and is only carried along.
    if (nameBegin == nameEnd)
        return line;
    line.kind = Kind::Key;
    line.nameBegin = nameBegin;
    line.nameEnd = nameEnd;
    std::tie(line.valueBegin, line.valueEnd) = trimmedRange(view, equals + 1, view.size());
    return line;
}

IniDocument IniDocument::parse(QByteArrayView data, LineBreak lineBreak)
{
    IniDocument document(lineBreak);
    // The byte order mark is set aside for toBytes to write back. Left in the data, it would stand
    // before a '[' on the first line and hide that header.
    if (data.startsWith(kUtf8ByteOrderMark)) {
        document.m_prefix = kUtf8ByteOrderMark.toByteArray();
        data = data.sliced(kUtf8ByteOrderMark.size());
    }
    bool lineBreakSeen = false;
    qsizetype position = 0;
    while (position < data.size()) {
        const qsizetype newline = data.indexOf('\n', position);
        const qsizetype end = newline < 0 ? data.size() : newline;
        qsizetype textEnd = end;
        // Only a CR directly before the LF belongs to the line break. In "a=1\r\n" the text is
        // "a=1" and the break is both bytes; a CR at the end of the data without an LF stays in
        // the text.
        if (newline >= 0 && textEnd > position && data[textEnd - 1] == '\r')
            --textEnd;
        QByteArray text = data.sliced(position, textEnd - position).toByteArray();
        QByteArray lineEnd = newline < 0 ? QByteArray() : data.sliced(textEnd, newline + 1 - textEnd).toByteArray();
        // The first break in the file decides what inserted lines get. The parameter counts only
        // for data without a line break.
        if (!lineBreakSeen && !lineEnd.isEmpty()) {
            document.m_lineBreak = lineEnd;
            lineBreakSeen = true;
        }
        document.m_lines.push_back(makeLine(std::move(text), std::move(lineEnd)));
        // Data that ends with a line feed gets no extra empty line: "a\n" is one line.
        position = newline < 0 ? data.size() : newline + 1;
    }
    return document;
}

// Without edits in between, this returns exactly the bytes that parse was given.
QByteArray IniDocument::toBytes() const
{
    qsizetype size = m_prefix.size();
    for (const Line &line : m_lines)
        size += line.text.size() + line.lineBreak.size();
    QByteArray bytes;
    bytes.reserve(size);
    bytes += m_prefix;
    for (const Line &line : m_lines) {
        bytes += line.text;
        bytes += line.lineBreak;
    }
    return bytes;
}

// Gives, for each section of that name, the index of its header and the index just past its last
// line. With the lines [A], x=1, [B], y=2, [A], asking for A gives (0, 2) and (4, 5). Lines before
// the first header are in no range, so keys there are not found.
std::vector<std::pair<qsizetype, qsizetype>> IniDocument::sectionRanges(QByteArrayView section) const
{
    const QByteArrayView wanted = trimmed(section);
    std::vector<std::pair<qsizetype, qsizetype>> ranges;
    qsizetype open = -1;
    const auto count = qsizetype(m_lines.size());
    for (qsizetype i = 0; i < count; ++i) {
        if (m_lines[size_t(i)].kind != Kind::Section)
            continue;
        // The open range is closed before the new header is compared, so two neighbouring sections
        // of the same name give two ranges.
        if (open >= 0) {
            ranges.emplace_back(open, i);
            open = -1;
        }
        if (sameName(m_lines[size_t(i)].name(), wanted))
            open = i;
    }
    if (open >= 0)
        ranges.emplace_back(open, count);
    return ranges;
}

bool IniDocument::hasSection(QByteArrayView section) const { return !sectionRanges(section).empty(); }

// Returns the first match in file order across all sections of that name, or -1. value and
// setValue both use it, so a duplicate key is read and changed at the same line.
qsizetype IniDocument::findKey(QByteArrayView section, QByteArrayView key) const
{
    const QByteArrayView wanted = trimmed(key);
    for (const auto &[header, end] : sectionRanges(section)) {
        for (qsizetype i = header + 1; i < end; ++i) {
            const Line &line = m_lines[size_t(i)];
            if (line.kind == Kind::Key && sameName(line.name(), wanted))
                return i;
        }
    }
    return -1;
}

std::optional<QByteArray> IniDocument::value(QByteArrayView section, QByteArrayView key) const
{
    // "key=" yields an empty value, while a missing key yields nothing.
    const qsizetype index = findKey(section, key);
    if (index < 0)
        return std::nullopt;
    return m_lines[size_t(index)].valuePart().toByteArray();
}

QList<QByteArray> IniDocument::keys(QByteArrayView section) const
{
    QList<QByteArray> names;
    for (const auto &[header, end] : sectionRanges(section)) {
        for (qsizetype i = header + 1; i < end; ++i) {
            const Line &line = m_lines[size_t(i)];
            if (line.kind != Kind::Key)
                continue;
            const QByteArrayView name = line.name();
            // Duplicates are compared without regard to ASCII case, and the spelling met first is
            // the one returned.
            const bool known = std::any_of(names.cbegin(), names.cend(),
                                           [name](const QByteArray &seen) { return sameName(seen, name); });
            if (!known)
                names.append(name.toByteArray());
        }
    }
    return names;
}

void IniDocument::insertLine(qsizetype index, QByteArray text)
{
    // The line before the new one may be the file's last line without a line
    // break; it needs one now. When that line ends with a carriage return of
    // its own, a line feed alone would turn it into part of the line break
    // and take it from the value, so it gets a whole CR LF.
    Line *previous = index > 0 ? &m_lines[size_t(index - 1)] : nullptr;
    if (previous && previous->lineBreak.isEmpty())
        previous->lineBreak = previous->text.endsWith('\r') ? QByteArrayLiteral("\r\n") : m_lineBreak;
    // Done last because inserting may move the lines and leave `previous` dangling. An index equal
    // to the number of lines appends.
    m_lines.insert(m_lines.begin() + index, makeLine(std::move(text), m_lineBreak));
}

// All three arguments are checked before anything changes, so a refused edit leaves the document
// as it was.
IniDocument::EditResult IniDocument::setValue(QByteArrayView section, QByteArrayView key, QByteArrayView newValue)
{
    const QByteArrayView sectionName = trimmed(section);
    const QByteArrayView keyName = trimmed(key);
    if (!isValidSectionName(sectionName))
        return EditResult::InvalidSectionName;
    if (!isValidKeyName(keyName))
        return EditResult::InvalidKeyName;
    if (!isValidValue(newValue))
        return EditResult::InvalidValue;

    const qsizetype existing = findKey(sectionName, keyName);
    if (existing >= 0) {
        Line &line = m_lines[size_t(existing)];
        // Keeps everything before the value, including indentation and the blanks around '='.
        // Setting "new" on "  Key = old " gives "  Key = new"; blanks after the old value go.
        QByteArray text = line.text.left(line.valueBegin) + newValue.toByteArray();
        // The line is built anew rather than patched, because its value offsets must fit the new
        // text.
        line = makeLine(std::move(text), std::move(line.lineBreak));
        return EditResult::Done;
    }

    const QByteArray keyLine = keyName.toByteArray() + '=' + newValue.toByteArray();
    const auto ranges = sectionRanges(sectionName);
    if (!ranges.empty()) {
        // When the section occurs more than once, a new key goes into the first one.
        const auto [header, end] = ranges.front();
        // The key goes after the last key of the section, not at its end. With [A], x=1, a blank
        // line and [B], it lands at index 2, and the blank line still separates the sections.
        qsizetype after = header;
        for (qsizetype i = header + 1; i < end; ++i) {
            if (m_lines[size_t(i)].kind == Kind::Key)
                after = i;
        }
        if (after == header) {
            // No key yet: keep comments right under the header above the key.
            for (qsizetype i = header + 1; i < end && !m_lines[size_t(i)].isBlank(); ++i)
                after = i;
        }
        insertLine(after + 1, keyLine);
        return EditResult::Done;
    }

    // The section does not exist yet and is added at the end, after a blank line unless the
    // document is empty or already ends with one. The index grows with each inserted line.
    auto index = qsizetype(m_lines.size());
    if (index > 0 && !m_lines.back().isBlank())
        insertLine(index++, QByteArray());
    insertLine(index++, '[' + sectionName.toByteArray() + ']');
    insertLine(index, keyLine);
    return EditResult::Done;
}

// Removes every duplicate in all sections of that name. If one were left, findKey would find it
// next and an old value would come back. The header stays, even when nothing remains under it.
bool IniDocument::removeKey(QByteArrayView section, QByteArrayView key)
{
    const QByteArrayView keyName = trimmed(key);
    bool removed = false;
    const auto ranges = sectionRanges(section);
    // From the last section backwards, so that earlier indexes stay valid.
    for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
        // Going backwards, an erase shifts only lines that were already visited.
        for (qsizetype i = range->second - 1; i > range->first; --i) {
            const Line &line = m_lines[size_t(i)];
            if (line.kind == Kind::Key && sameName(line.name(), keyName)) {
                m_lines.erase(m_lines.begin() + i);
                removed = true;
            }
        }
    }
    return removed;
}

bool IniDocument::removeSectionIfEmpty(QByteArrayView section)
{
    bool removed = false;
    const auto ranges = sectionRanges(section);
    for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
        auto [header, end] = *range;
        bool empty = true;
        // A comment or a line that could not be understood is not blank, so it keeps its section
        // from being removed.
        for (qsizetype i = header + 1; i < end && empty; ++i)
            empty = m_lines[size_t(i)].isBlank();
        if (!empty)
            continue;
        // A section at the very end also takes the blank lines that set it
        // apart from the one before, so the file does not grow a blank tail.
        if (end == qsizetype(m_lines.size())) {
            while (header > 0 && m_lines[size_t(header - 1)].isBlank())
                --header;
        }
        m_lines.erase(m_lines.begin() + header, m_lines.begin() + end);
        removed = true;
    }
    return removed;
}

// Returns the reason that WriteString puts in its exception text; it is empty for Done.
QString IniDocument::describe(EditResult result)
{
    switch (result) {
    case EditResult::Done:
        return {};
    case EditResult::InvalidSectionName:
        return QCoreApplication::translate("TIniFile", "invalid section name");
    case EditResult::InvalidKeyName:
        return QCoreApplication::translate("TIniFile", "invalid key name");
    case EditResult::InvalidValue:
        return QCoreApplication::translate("TIniFile", "the value holds a line break");
    }
    return {};
}

TIniFile::TIniFile(const QString &FileName)
    : m_path(resolve(FileName))
{}

// A relative name is placed under the configuration folder, not the working directory: "app/a.ini"
// becomes ~/.config/app/a.ini by default. This happens once, in the constructor, so later changes
// to the environment do not move the file.
QString TIniFile::resolve(const QString &fileName)
{
    if (QDir::isAbsolutePath(fileName))
        return QDir::cleanPath(fileName);
    return QDir::cleanPath(userfolders::configHome() + QLatin1Char('/') + fileName);
}

namespace {

Result<QByteArray> readSettings(const QString &path)
{
    return readWholeFile(path,
                         {TIniFile::kMaxBytes,
                          QCoreApplication::translate("TIniFile",
                                                      "it is larger than %1 MiB, far more "
                                                      "than a settings file holds")
                              .arg(TIniFile::kMaxBytes / (1024 * 1024))});
}

} // namespace

// Has three outcomes: a failure when the file cannot be read, an empty optional when the file or
// the key is missing, and otherwise the value.
Result<std::optional<QString>> TIniFile::Read(const QString &Section, const QString &Ident) const
{
    const QFileInfo info(m_path);
    // exists() follows links and is false for a dangling one. Testing the link as well makes that
    // case a read failure instead of a missing file.
    if (!info.exists() && !info.isSymLink())
        return std::optional<QString>();
    const Result<QByteArray> file = readSettings(m_path);
    if (!file)
        return file.error();
    const IniDocument document = IniDocument::parse(*file);
    const std::optional<QByteArray> found = document.value(Section.toUtf8(), Ident.toUtf8());
    if (!found)
        return std::optional<QString>();
    // The encoding is detected from this value alone, so one file may mix values in UTF-8 and in
    // Windows-1252.
    return std::optional<QString>(textcodec::toDisplay(*found, textcodec::detect(*found)));
}

QString TIniFile::ReadString(const QString &Section, const QString &Ident, const QString &Default) const
{
    // The first value_or covers a failed read, the second a missing key. A key that is present but
    // empty returns the empty string, not Default.
    return Read(Section, Ident).value_or(std::nullopt).value_or(Default);
}

void TIniFile::WriteString(const QString &Section, const QString &Ident, const QString &Value)
{
    // This throws, so the code after each call to it runs only when the check before it passed.
    const auto fail = [this](const QString &reason) {
        throw IniFileError(QCoreApplication::translate("TIniFile", "Unable to write to %1 (%2)").arg(m_path, reason));
    };
    QByteArray old;
    const QFileInfo info(m_path);
    if (info.exists() || info.isSymLink()) {
        // A file that is there but cannot be read is not overwritten: what
        // it holds besides this key would be lost.
        Result<QByteArray> file = readSettings(m_path);
        if (!file)
            fail(file.error().reason);
        old = std::move(file).value();
    }
    // Without a file, the data is empty and the document starts with no lines.
    IniDocument document = IniDocument::parse(old);
    // Done before the folder is created, so a refused name or value leaves the disk untouched.
    const IniDocument::EditResult edit = document.setValue(Section.toUtf8(), Ident.toUtf8(), Value.toUtf8());
    if (edit != IniDocument::EditResult::Done)
        fail(IniDocument::describe(edit));
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir()) {
        std::error_code error;
        // The error_code overload does not throw filesystem_error, so a failure here reaches the
        // caller as an IniFileError like the others.
        std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
        if (error)
            fail(QString::fromLocal8Bit(error.message()));
    }
    if (const Result<void> written = writeFileAtomically(m_path, document.toBytes()); !written)
        fail(written.error().reason);
}
