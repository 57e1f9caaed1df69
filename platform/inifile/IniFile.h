#pragma once

// Settings files in the standard INI format, changed without disturbing them.
//
// IniDocument holds the bytes of one file as lines and tells three kinds of
// line apart: section headers ("[name]"), keys ("name=value") and everything
// else (comments starting with ";" or "#", blank lines, lines it cannot read),
// which it keeps as they are. Section and key names compare without regard to
// ASCII case; blanks around the names, around "=" and around the value are
// ignored. An edit rewrites only the lines it has to, so every other line is
// written back byte for byte with its own line break. Bytes that are not valid
// UTF-8 are simply bytes here. It serves the program's own settings file as
// well as the desktop's key files such as mimeapps.list, where key names hold
// "/", "-" and "." and values are lists ending in ";".
//
// TIniFile is the program's settings file on disk: a name without a folder
// lives in the user's configuration folder, a read never changes the file, and
// a write replaces the whole file atomically or throws IniFileError and leaves
// it as it was. A file over kMaxBytes is not read: the program's own holds
// one short line, and reading a huge one would hold up every start; a
// write then refuses too, so the file is kept as it is. Neither class locks
// the file against other writers; the last complete write wins.

#include "Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

enum class LineBreak { CrLf, Lf };

class IniDocument
{
public:
    // Why an edit was refused. Names and values that would change the file's
    // structure (a line break in a value, "=" in a key name, "]" in a section
    // name) are refused rather than written.
    enum class EditResult { Done, InvalidSectionName, InvalidKeyName, InvalidValue };

    // An empty document. Lines it adds end with `lineBreak`.
    explicit IniDocument(LineBreak lineBreak = LineBreak::CrLf);

    // Reads any byte string; nothing is refused. Lines added later end like
    // the first line of `data` that has a line break, or with `lineBreak`
    // when none has.
    static IniDocument parse(QByteArrayView data, LineBreak lineBreak = LineBreak::CrLf);

    // The document's bytes: exactly the parsed bytes when nothing was edited.
    QByteArray toBytes() const;

    bool hasSection(QByteArrayView section) const;

    // The value of the first `key` in the first section named `section` that
    // has it, with the blanks around it removed; nothing when there is none.
    std::optional<QByteArray> value(QByteArrayView section, QByteArrayView key) const;

    // The names of the keys of `section` (every section of that name), each
    // once, as spelt where it first appears.
    QList<QByteArray> keys(QByteArrayView section) const;

    // Replaces the value of the key `value` would read, keeping the spelling
    // of its name and the blanks before the value. A missing key is added
    // after the last key of the first section of that name; a missing section
    // is added at the end.
    [[nodiscard]] EditResult setValue(QByteArrayView section, QByteArrayView key, QByteArrayView newValue);

    // Removes every line of `key` in every section named `section`. True when
    // a line was removed.
    bool removeKey(QByteArrayView section, QByteArrayView key);

    // Removes each section named `section` that holds nothing but blank lines,
    // with those blank lines. True when one was removed.
    bool removeSectionIfEmpty(QByteArrayView section);

    static QString describe(EditResult result);

private:
    enum class Kind { Other, Section, Key };
    struct Line
    {
        QByteArray text;
        QByteArray lineBreak;
        Kind kind = Kind::Other;
        // The name of a section or key and the value of a key, as offsets
        // into `text`.
        qsizetype nameBegin = 0;
        qsizetype nameEnd = 0;
        qsizetype valueBegin = 0;
        qsizetype valueEnd = 0;

        QByteArrayView name() const;
        QByteArrayView valuePart() const;
        bool isBlank() const;
    };

    static Line makeLine(QByteArray text, QByteArray lineBreak);
    // Index of the line of `key` that lookups find, or -1.
    qsizetype findKey(QByteArrayView section, QByteArrayView key) const;
    // For each section named `section`: the index of its header and the
    // index just past its last line.
    std::vector<std::pair<qsizetype, qsizetype>> sectionRanges(QByteArrayView section) const;
    void insertLine(qsizetype index, QByteArray text);

    QByteArray m_prefix;
    std::vector<Line> m_lines;
    QByteArray m_lineBreak;
};

class TIniFile
{
public:
    // `FileName` without a folder (or any relative name) is taken inside the
    // user's configuration folder ($XDG_CONFIG_HOME, default ~/.config).
    explicit TIniFile(const QString &FileName);

    // The absolute path of the file.
    const QString &FileName() const { return m_path; }

    // The largest settings file that is read.
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    // The value of `Ident` in `Section`: nothing when the file, the section
    // or the key is missing; a Failure naming the file when it is there but
    // cannot be read (too large, unreadable, not a regular file).
    [[nodiscard]] Result<std::optional<QString>> Read(const QString &Section, const QString &Ident) const;

    // The value of `Ident` in `Section`; `Default` when the file cannot be
    // read or has no such section or key.
    QString ReadString(const QString &Section, const QString &Ident, const QString &Default) const;

    // Stores `Value` under `Ident` in `Section`, creating the file and its
    // folder when needed and keeping everything else in the file. Throws
    // IniFileError "Unable to write to <path> (<reason>)" on failure, with the
    // old file left as it was.
    void WriteString(const QString &Section, const QString &Ident, const QString &Value);

    // Where a settings file of that name lives.
    static QString resolve(const QString &fileName);

private:
    QString m_path;
};
