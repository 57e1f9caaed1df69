/*
 * Turns REGEDIT4 text into an in-memory hive and back. The parser splits the text into lines and
 * walks them with one shared index: a key line selects the key that the following values join, and
 * comments are collected until the next key or value takes them. Serializing walks the flat key
 * list and repeats a value's stored source lines, or formats the value anew when there are none,
 * so an edit must clear them. The formatting helpers and the parser's readers are inverses and
 * have to change together. Adding or removing a key invalidates pointers to keys obtained earlier.
 */
#include "RegistryHive.h"

#include "Error.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>

namespace {

const QByteArray kHeader = QByteArrayLiteral("REGEDIT4");
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
// Hex lists are wrapped before a line grows past this many characters.
constexpr qsizetype kHexLineWidth = 76;

// Escapes backslashes and quotes in the way readQuoted undoes: C:\x becomes "C:\\x". Working byte
// by byte is sound for UTF-8, because no byte of a multi-byte character equals either of these
// ASCII characters.
QByteArray quoted(const QByteArray &utf8)
{
    QByteArray out;
    out.reserve(utf8.size() + 2);
    out += '"';
    for (const char c : utf8) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

// An empty name stands for the key's unnamed value and is written as a bare @, which readValue
// maps back to an empty name.
QByteArray nameField(const QString &name) { return name.isEmpty() ? QByteArray("@") : quoted(name.toUtf8()); }

// Appends the bytes to `line` as comma-separated pairs of hex digits: 01 and ff after "v"=hex:
// give "v"=hex:01,ff. `line` arrives holding the name and the kind, and their length counts
// towards the first wrap.
QByteArray hexList(QByteArray line, const QByteArray &bytes)
{
    qsizetype column = line.size();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Without the cast, a byte of 80 or above would be sign-extended where char is signed and
        // print as more than two digits.
        line += QByteArray::number(static_cast<uchar>(bytes.at(i)), 16).rightJustified(2, '0');
        column += 2;
        // A comma, and with it a possible line break, comes only between two bytes. A backslash
        // after the last byte would make readHexValue take in the next line of the file.
        if (i + 1 < bytes.size()) {
            line += ',';
            ++column;
            if (column > kHexLineWidth) {
                line += "\\" + kLineEnd + "  ";
                // The next line begins with two blanks, which readHexValue trims. Counting from 2
                // with three characters for each byte, the limit of 76 is first passed at 77,
                // after 25 bytes.
                column = 2;
            }
        }
    }
    return line;
}

// The parser splits the file at line feeds before it looks at quotes, so text with a line break
// cannot stand in quotes. formatValue writes such text, and text with a zero byte, as a hex list.
bool fitsOnOneLine(const QByteArray &text)
{
    return !text.contains('\r') && !text.contains('\n') && !text.contains('\0');
}

// Builds the line for a value that has no source lines to repeat. Kinds without a form of their
// own, and a DWord whose data is not four bytes long, leave the switch and become hex(n): with the
// kind in hexadecimal, which keeps their bytes as they are.
QByteArray formatValue(const HiveValue &entry)
{
    const QByteArray head = nameField(entry.name) + '=';
    const RegistryValue &value = entry.value;
    switch (value.type) {
    case RegistryType::String:
        if (fitsOnOneLine(value.data))
            return head + quoted(value.data);
        // String data is held without a terminator, so the hex forms add one zero byte and
        // readHexValue drops one again. The text A is held as 41 and written as 41,00.
        return hexList(head + "hex(1):", value.data + '\0');
    case RegistryType::ExpandString:
        return hexList(head + "hex(2):", value.data + '\0');
    case RegistryType::DWord:
        if (value.data.size() == 4) {
            // The bytes 1f 00 00 00 give the number 31, written as dword:0000001f.
            const quint32 number = qFromLittleEndian<quint32>(value.data.constData());
            return head + "dword:" + QByteArray::number(number, 16).rightJustified(8, '0');
        }
        break;
    case RegistryType::Binary:
        return hexList(head + "hex:", value.data);
    default:
        break;
    }
    return hexList(head + "hex(" + QByteArray::number(value.type, 16) + "):", value.data);
}

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Empty text is refused, so the gap in 01,,02 is an error and does not pass for a zero byte.
bool isAllHex(QByteArrayView text) { return !text.isEmpty() && std::all_of(text.begin(), text.end(), isHexDigit); }

} // namespace

// Reads REGEDIT4 text line by line into a hive; the first fault ends the
// parse with a RegistryError that names the file and the line.
class HiveParser
{
public:
    // Copies the text into m_lines, so the parser does not depend on the caller's buffer
    // afterwards. One carriage return is cut from the end of each line, which lets files with \n
    // or \r\n line ends parse alike.
    HiveParser(RegistryHive &hive, QByteArrayView text, const QString &fileName)
        : m_hive(hive)
        , m_fileName(fileName)
    {
        QByteArray all = text.toByteArray();
        // A UTF-8 byte order mark would stay attached to the header and fail the comparison in
        // readHeader. It is not kept for writing back.
        if (all.startsWith("\xEF\xBB\xBF"))
            all.remove(0, 3);
        m_lines = all.split('\n');
        for (QByteArray &line : m_lines) {
            if (line.endsWith('\r'))
                line.chop(1);
        }
        // A file that ends with a line break leaves one empty piece behind.
        if (!m_lines.isEmpty() && m_lines.constLast().isEmpty())
            m_lines.removeLast();
    }

    void run()
    {
        readHeader();
        // Points into the hive's key vector, which readKeyLine may reallocate. It stays valid
        // because each key line assigns it anew and adding values does not move the keys.
        HiveKey *key = nullptr;
        QList<QByteArray> notes;
        // readValue leaves m_index on the last line of a continued hex list, so this increment
        // goes on with the line after the whole value.
        for (; m_index < m_lines.size(); ++m_index) {
            const QByteArray &line = m_lines.at(m_index);
            const QByteArray trimmed = line.trimmed();
            if (trimmed.isEmpty())
                continue;
            if (trimmed.startsWith(';')) {
                // The untrimmed line is kept, so its indentation survives a rewrite.
                notes << line;
                continue;
            }
            if (trimmed.startsWith('[')) {
                key = &readKeyLine(trimmed);
                // A section that appears twice yields the same key again, so its comments are
                // added to those already there.
                key->notes += notes;
                notes.clear();
                continue;
            }
            if (!key)
                fail(QCoreApplication::translate("RegistryHive", "a value comes before the first key"));
            HiveValue value = readValue();
            value.notes = notes;
            notes.clear();
            addValue(*key, std::move(value));
        }
        // Comments still waiting here have no key or value after them; serialize puts them at the
        // end of the file.
        m_hive.m_trailingNotes = notes;
    }

private:
    // Marked noreturn so that readQuoted can end in a call to it without returning a value. The
    // line reported is that of m_index, which in a continued hex list is the last line read and
    // not the value's first.
    [[noreturn]] void fail(const QString &what) const
    {
        throw RegistryError(
            QCoreApplication::translate("RegistryHive", "The registry file %1 is damaged at line %2: %3")
                .arg(m_fileName)
                .arg(m_index + 1)
                .arg(what));
    }

    QString decodeText(QByteArrayView bytes) const
    {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoding happens when the result of decode() is converted to a QString, so
        // hasError() has to be asked after this line. The stateless flag makes a character cut off
        // at the end an error instead of leaving it pending for another call.
        QString text = decoder.decode(bytes);
        if (decoder.hasError())
            fail(QCoreApplication::translate("RegistryHive", "the text is not UTF-8"));
        return text;
    }

    void readHeader()
    {
        // Blank lines may come before the header, but a comment there is refused.
        while (m_index < m_lines.size() && m_lines.at(m_index).trimmed().isEmpty())
            ++m_index;
        if (m_index >= m_lines.size()) {
            // A blank file: the header is missing from its first line.
            m_index = 0;
            fail(QCoreApplication::translate("RegistryHive", "the file does not begin with REGEDIT4"));
        }
        if (m_lines.at(m_index).trimmed() != kHeader)
            fail(QCoreApplication::translate("RegistryHive", "the file does not begin with REGEDIT4"));
        ++m_index;
    }

    // Splits the text between the brackets at its first backslash: [HKEY_LOCAL_MACHINE\A\B] gives
    // the root name and the path A\B, and without a backslash the line means the root key itself.
    // Backslashes are plain separators here, not escapes as in quoted names. The returned
    // reference holds until another key is created.
    HiveKey &readKeyLine(const QByteArray &trimmed)
    {
        if (!trimmed.endsWith(']') || trimmed.size() < 2)
            fail(QCoreApplication::translate("RegistryHive", "a key line does not end with ]"));
        const QString full = decodeText(QByteArrayView(trimmed).sliced(1, trimmed.size() - 2));
        const QString rootName = registryRootName(m_hive.root());
        const qsizetype separator = full.indexOf(QLatin1Char('\\'));
        const QString root = separator < 0 ? full : full.left(separator);
        if (!registrypath::same(root, rootName))
            fail(QCoreApplication::translate("RegistryHive", "the key %1 is not in %2").arg(full, rootName));
        const std::optional<QString> path = registrypath::normalize(separator < 0 ? QString()
                                                                                  : full.mid(separator + 1));
        // A root name followed by a backslash and nothing else is refused, not taken for the root
        // key.
        if (!path || (separator >= 0 && path->isEmpty()))
            fail(QCoreApplication::translate("RegistryHive", "the key %1 has an empty name").arg(full));
        return m_hive.createKey(*path);
    }

    // Reads a quoted text starting at `at` (the opening quote) and moves `at`
    // past the closing quote.
    QByteArray readQuoted(const QByteArray &line, qsizetype &at) const
    {
        QByteArray out;
        for (++at; at < line.size(); ++at) {
            const char c = line.at(at);
            if (c == '"') {
                ++at;
                return out;
            }
            // The backslash is skipped and the character after it is added as it stands, so an
            // escaped quote does not end the text.
            if (c == '\\') {
                if (at + 1 >= line.size() || (line.at(at + 1) != '\\' && line.at(at + 1) != '"'))
                    fail(QCoreApplication::translate("RegistryHive",
                                                     "a backslash in quotes must be followed by \\ or \""));
                ++at;
            }
            out += line.at(at);
        }
        fail(QCoreApplication::translate("RegistryHive", "a quoted text is not closed"));
    }

    static void skipBlanks(const QByteArray &line, qsizetype &at)
    {
        while (at < line.size() && (line.at(at) == ' ' || line.at(at) == '\t'))
            ++at;
    }

    void expectLineEnd(const QByteArray &line, qsizetype at) const
    {
        if (!line.mid(at).trimmed().isEmpty())
            fail(QCoreApplication::translate("RegistryHive", "unexpected text after the value"));
    }

    // Parses one value from the line at m_index: the name, the equals sign, then data whose first
    // characters pick the kind. On return m_index is on the value's last line.
    HiveValue readValue()
    {
        const qsizetype first = m_index;
        const QByteArray &line = m_lines.at(m_index);
        qsizetype at = 0;
        skipBlanks(line, at);
        HiveValue entry;
        // run hands over only lines that hold more than white space, so there is a character at
        // this position.
        if (line.at(at) == '@')
            ++at;
        else if (line.at(at) == '"')
            entry.name = decodeText(readQuoted(line, at));
        else
            fail(QCoreApplication::translate("RegistryHive", "a value name must be quoted, or @"));
        skipBlanks(line, at);
        if (at >= line.size() || line.at(at) != '=')
            fail(QCoreApplication::translate("RegistryHive", "= is missing after the value name"));
        ++at;
        skipBlanks(line, at);

        const QByteArray rest = line.mid(at);
        // Used just to recognise the kind, so DWORD: and HEX: are accepted too; the data itself is
        // taken from `rest`.
        const QByteArray lower = rest.toLower();
        if (rest.startsWith('"')) {
            entry.value.type = RegistryType::String;
            entry.value.data = readQuoted(line, at);
            // Called for its check alone: the bytes are kept as read, but text that is not UTF-8
            // ends the parse.
            decodeText(entry.value.data);
            expectLineEnd(line, at);
        } else if (lower.startsWith("dword:")) {
            const QByteArray digits = rest.mid(6).trimmed();
            if (!isAllHex(digits) || digits.size() > 8)
                fail(QCoreApplication::translate("RegistryHive",
                                                 "dword: must be followed by up to 8 hexadecimal digits"));
            entry.value.type = RegistryType::DWord;
            entry.value.data.resize(4);
            // Eight hex digits at most fit in 32 bits, so the conversion cannot overflow. dword:1f
            // is stored as the bytes 1f 00 00 00.
            qToLittleEndian<quint32>(digits.toUInt(nullptr, 16), entry.value.data.data());
        } else if (lower.startsWith("hex:") || lower.startsWith("hex(")) {
            entry.value = readHexValue(rest);
        } else {
            fail(QCoreApplication::translate("RegistryHive", "unknown kind of value data"));
        }
        // Takes every line from the first to the current one, so a continued list keeps its
        // wrapping and indentation.
        QList<QByteArray> raw = m_lines.mid(first, m_index - first + 1);
        entry.verbatim = raw.join(kLineEnd);
        return entry;
    }

    // "hex:..." or "hex(n):...", possibly continued over the next lines.
    RegistryValue readHexValue(const QByteArray &rest)
    {
        RegistryValue value{RegistryType::Binary, {}};
        const qsizetype colon = rest.indexOf(':');
        if (colon < 0)
            fail(QCoreApplication::translate("RegistryHive", "hex( must be followed by a hexadecimal kind and ):"));
        if (rest.at(3) == '(') {
            // For hex(7): the colon is at position 6 and `number` is "7)", bracket included. The
            // limit of nine characters therefore allows eight digits, which fit in 32 bits.
            const QByteArray number = rest.mid(4, colon - 4);
            if (!number.endsWith(')') || !isAllHex(number.chopped(1)) || number.size() > 9)
                fail(QCoreApplication::translate("RegistryHive", "hex( must be followed by a hexadecimal kind and ):"));
            value.type = number.chopped(1).toUInt(nullptr, 16);
        }
        QByteArray list = rest.mid(colon + 1).trimmed();
        while (list.endsWith('\\')) {
            list.chop(1);
            if (m_index + 1 >= m_lines.size())
                fail(QCoreApplication::translate("RegistryHive", "the value continues past the end of the file"));
            ++m_index;
            list += m_lines.at(m_index).trimmed();
        }
        // Splitting an empty list would give one empty piece and fail, whereas hex: with no bytes
        // is valid and means empty data.
        if (!list.isEmpty()) {
            for (const QByteArray &piece : list.split(',')) {
                const QByteArray digits = piece.trimmed();
                if (!isAllHex(digits) || digits.size() > 2)
                    fail(QCoreApplication::translate("RegistryHive",
                                                     "a hex list must hold bytes of two hexadecimal digits"));
                value.data += static_cast<char>(digits.toUInt(nullptr, 16));
            }
        }
        if (value.type == RegistryType::String || value.type == RegistryType::ExpandString) {
            // With one terminator removed, the quoted and the hex form of a text give the same
            // stored bytes. Further zero bytes stay part of the data.
            if (value.data.endsWith('\0'))
                value.data.chop(1);
            decodeText(value.data);
        }
        return value;
    }

    // A name that appears twice in a key keeps its first position but takes everything else,
    // comments and source lines included, from the later entry.
    void addValue(HiveKey &key, HiveValue value)
    {
        const auto found = std::find_if(key.values.begin(), key.values.end(), [&value](const HiveValue &v) {
            return registrypath::same(v.name, value.name);
        });
        if (found != key.values.end())
            *found = std::move(value);
        else
            key.values.push_back(std::move(value));
    }

    RegistryHive &m_hive;
    // A reference, so the parser must not outlive the caller's string; parse uses the parser as a
    // temporary within one statement.
    const QString &m_fileName;
    QList<QByteArray> m_lines;
    qsizetype m_index = 0;
};

// The root key, with its empty path, is present from the start and stays first. createKey relies
// on it to end its climb through the parents, and removeKey refuses to delete it.
RegistryHive::RegistryHive(RegistryRoot root)
    : m_root(root)
{
    m_keys.push_back(HiveKey{});
}

RegistryHive RegistryHive::parse(RegistryRoot root, QByteArrayView text, const QString &fileName)
{
    RegistryHive hive(root);
    HiveParser(hive, text, fileName).run();
    return hive;
}

QByteArray RegistryHive::serialize() const
{
    const QByteArray rootName = registryRootName(m_root).toUtf8();
    QByteArray out = kHeader + kLineEnd;
    for (const HiveKey &key : m_keys) {
        // The root key is in the list even when nothing was stored in it, and then needs no
        // section. Another key is written even when empty, since its section is what makes it
        // exist.
        if (key.path.isEmpty() && key.values.empty() && key.notes.isEmpty())
            continue;
        out += kLineEnd;
        for (const QByteArray &note : key.notes)
            out += note + kLineEnd;
        out += '[' + rootName;
        if (!key.path.isEmpty())
            out += '\\' + key.path.toUtf8();
        out += ']' + kLineEnd;
        for (const HiveValue &value : key.values) {
            for (const QByteArray &note : value.notes)
                out += note + kLineEnd;
            // New and changed values have no source lines and are formatted here. Repeated lines
            // were joined with \r\n, whatever line ends the file had.
            out += (value.verbatim.isEmpty() ? formatValue(value) : value.verbatim) + kLineEnd;
        }
    }
    if (!m_trailingNotes.isEmpty()) {
        out += kLineEnd;
        for (const QByteArray &note : m_trailingNotes)
            out += note + kLineEnd;
    }
    return out + kLineEnd;
}

const HiveKey *RegistryHive::findKey(const QString &path) const
{
    const auto found = std::find_if(m_keys.begin(), m_keys.end(),
                                    [&path](const HiveKey &key) { return registrypath::same(key.path, path); });
    return found == m_keys.end() ? nullptr : &*found;
}

HiveKey *RegistryHive::findKey(const QString &path)
{
    // as_const selects the const overload; without it this function would call itself. Casting the
    // const away is allowed because this object is not const here.
    return const_cast<HiveKey *>(std::as_const(*this).findKey(path));
}

// Compares parents, so for A the key A\B is listed as B, while A\B\C is left out. The names come
// in file order, unsorted.
QStringList RegistryHive::subkeyNames(const QString &path) const
{
    QStringList names;
    for (const HiveKey &key : m_keys) {
        if (registrypath::isBelow(key.path, path) && registrypath::same(registrypath::parent(key.path), path))
            names << registrypath::lastComponent(key.path);
    }
    return names;
}

// Creates missing parents first by calling itself. With A, A\X and B present, creating A\Y\Z puts
// A\Y after A\X and A\Y\Z after that, and B stays last. The path is expected to be normalized
// already, as both callers do.
HiveKey &RegistryHive::createKey(const QString &path)
{
    if (HiveKey *existing = findKey(path))
        return *existing;
    const QString parentPath = registrypath::parent(path);
    const HiveKey &parentKey = createKey(parentPath);
    // The new key goes after its parent's last descendant, so that a subtree
    // stays together in the file.
    auto position = m_keys.begin() + (&parentKey - m_keys.data()) + 1;
    while (position != m_keys.end() && registrypath::isBelow(position->path, parentPath))
        ++position;
    // The path's last component keeps the caller's case; the parents keep theirs.
    const QString stored = registrypath::join(parentKey.path, registrypath::lastComponent(path));
    // The insertion may reallocate the vector and leave parentKey dangling, so the new path is
    // built before it.
    return *m_keys.insert(position, HiveKey{stored, {}, {}});
}

void RegistryHive::removeKey(const QString &path)
{
    if (path.isEmpty())
        return;
    // Descendants would stay in the list without their parent, which is why Registry::deleteKey
    // looks for subkeys first.
    std::erase_if(m_keys, [&path](const HiveKey &key) { return registrypath::same(key.path, path); });
}

const HiveValue *RegistryHive::findValue(const HiveKey &key, const QString &name)
{
    const auto found = std::find_if(key.values.begin(), key.values.end(),
                                    [&name](const HiveValue &value) { return registrypath::same(value.name, name); });
    return found == key.values.end() ? nullptr : &*found;
}

// An existing value keeps its place, its comments and the case of its stored name. Its source
// lines must be cleared, or serialize would go on writing the old data.
void RegistryHive::setValue(HiveKey &key, const QString &name, RegistryValue value)
{
    auto *existing = const_cast<HiveValue *>(findValue(key, name));
    if (existing) {
        existing->value = std::move(value);
        existing->verbatim.clear();
        return;
    }
    key.values.push_back(HiveValue{name, std::move(value), {}, {}});
}

bool RegistryHive::removeValue(HiveKey &key, const QString &name)
{
    return std::erase_if(key.values, [&name](const HiveValue &value) { return registrypath::same(value.name, name); })
        > 0;
}
