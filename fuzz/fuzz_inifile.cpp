// Fuzz target for the INI reader and writer. Any byte string parses, and an
// unedited document gives back exactly the bytes it was parsed from. An edit
// (a changed key, a new key in a section that exists, a new section, a
// removed key) changes only what it names: once the edited document is
// written and parsed again, every other key of every section reads as before.

#include "IniFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void fail(const char *what, std::size_t inputSize)
{
    std::fprintf(stderr, "INI document %s on an input of %zu bytes\n", what, inputSize);
    std::abort();
}

// The section names in `text`, found line by line the way a reader of INI
// files would: a line whose first non-blank byte is "[" names a section up to
// the first "]".
QList<QByteArray> sectionNames(QByteArrayView text)
{
    QList<QByteArray> names;
    for (const QByteArrayView line : QByteArrayView(text).toByteArray().split('\n')) {
        qsizetype start = 0;
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
            ++start;
        if (start == line.size() || line[start] != '[')
            continue;
        const qsizetype close = line.indexOf(']', start + 1);
        if (close < 0)
            continue;
        QByteArray name = line.sliced(start + 1, close - start - 1).toByteArray();
        while (!name.isEmpty() && (name.front() == ' ' || name.front() == '\t'))
            name.remove(0, 1);
        while (!name.isEmpty() && (name.back() == ' ' || name.back() == '\t'))
            name.chop(1);
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

struct Entry
{
    QByteArray section;
    QByteArray key;
    std::optional<QByteArray> value;
};

// Every key of every section with the value a lookup finds.
std::vector<Entry> contentOf(const IniDocument &document, const QList<QByteArray> &sections)
{
    std::vector<Entry> entries;
    for (const QByteArray &section : sections) {
        for (const QByteArray &key : document.keys(section))
            entries.push_back(Entry{section, key, document.value(section, key)});
    }
    return entries;
}

// Names compare without regard to ASCII case; other bytes must match.
bool sameName(const QByteArray &a, const QByteArray &b)
{
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Whether every entry of `before` other than the edited key reads the same in
// `after`.
bool othersKept(const std::vector<Entry> &before, const IniDocument &after, const QByteArray &section,
                const QByteArray &key)
{
    for (const Entry &entry : before) {
        if (sameName(entry.section, section) && sameName(entry.key, key))
            continue;
        if (after.value(entry.section, entry.key) != entry.value)
            return false;
    }
    return true;
}

enum class EditKind { SetExisting, AddToSection, AddSection, Remove };

void checkEdit(QByteArrayView input, EditKind kind, const QList<QByteArray> &sections, const std::vector<Entry> &before,
               std::size_t size)
{
    IniDocument document = IniDocument::parse(input);
    QByteArray section;
    QByteArray key;
    switch (kind) {
    case EditKind::SetExisting:
    case EditKind::Remove:
        if (before.empty())
            return;
        section = before[size % before.size()].section;
        key = before[size % before.size()].key;
        break;
    case EditKind::AddToSection:
        if (sections.isEmpty())
            return;
        section = sections.at(qsizetype(size % std::size_t(sections.size())));
        key = QByteArrayLiteral("fuzz.added-key");
        break;
    case EditKind::AddSection:
        section = QByteArrayLiteral("Fuzz Added Section");
        key = QByteArrayLiteral("first run");
        break;
    }
    // A value with bytes that are not UTF-8 and blanks inside, as the
    // desktop's files and old settings may hold.
    const QByteArray newValue = QByteArrayLiteral("new \xff value;");
    if (kind == EditKind::Remove) {
        if (!document.removeKey(section, key))
            fail("did not remove a key it lists", size);
    } else if (document.setValue(section, key, newValue) != IniDocument::EditResult::Done) {
        // Names that would change the file's structure are refused; that
        // is the only reason to refuse.
        const bool sectionOk = !section.contains('[') && !section.contains(']') && !section.isEmpty();
        bool controls = false;
        for (const char c : section + key)
            controls |= static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        const bool keyOk = !key.contains('=') && !key.startsWith('[') && !key.startsWith(';') && !key.startsWith('#');
        if (sectionOk && keyOk && !controls)
            fail("refused a valid edit", size);
        return;
    }
    const IniDocument reread = IniDocument::parse(document.toBytes());
    if (!othersKept(before, reread, section, key))
        fail("changed another key than the one edited", size);
    const std::optional<QByteArray> edited = reread.value(section, key);
    if (kind == EditKind::Remove) {
        if (edited)
            fail("still holds a removed key", size);
    } else if (edited != newValue) {
        fail("did not read back the edited value", size);
    }
    if (reread.toBytes() != document.toBytes())
        fail("written and read again gives other bytes", size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    const IniDocument document = IniDocument::parse(input);
    if (document.toBytes() != input)
        fail("gave back other bytes than it was parsed from", size);

    const QList<QByteArray> sections = sectionNames(input);
    const std::vector<Entry> before = contentOf(document, sections);
    for (const Entry &entry : before) {
        if (!entry.value)
            fail("lists a key it cannot read", size);
    }
    for (const EditKind kind : {EditKind::SetExisting, EditKind::AddToSection, EditKind::AddSection, EditKind::Remove})
        checkEdit(input, kind, sections, before, size);
    return 0;
}
