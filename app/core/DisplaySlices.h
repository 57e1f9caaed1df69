#pragma once

// Turns a file's bytes into the text the editor shows, one slice at a time,
// so that a long text can go into the editor from the event loop while the
// window stays responsive.
//
// The source is either form data, decoded as it is shown, or a message shown
// as it is. The slices put together are exactly what showing the whole
// source at once gives: a slice never ends inside an escape ("%" and two
// hexadecimal digits), between a CR and the LF after it, or inside a UTF-8
// character. The encoding is chosen for the whole source up front
// (charset::decide's order: a `_charset_` field, the mail part's charset,
// then the bytes), by a first pass over it that decodes and weighs it
// without keeping the result; the same pass counts the lines of the shown
// text. The user's choice of an encoding overrules all of that.
//
// What the editor does with the text (blocks, long paragraphs, undo) is the
// editor's business; this class knows nothing about widgets.

#include "TextCodec.h"

#include <QByteArray>
#include <QString>

#include <limits>
#include <optional>
#include <string>

class DisplaySlices
{
public:
    enum class Source { FormData, Message };

    // Lines counted without end.
    static constexpr qsizetype kNoLineLimit = std::numeric_limits<qsizetype>::max() - 1;

    // What is said of the source's encoding besides its bytes.
    struct Declared
    {
        // The charset the mail part it came in declares, as written.
        std::string mailCharset;
        // The encoding the user chose to see it in.
        std::optional<textcodec::Encoding> chosen;
    };

    // `lineLimit` ends the first pass once the text is known to have more
    // lines than that: such a text is not meant to be shown (see lines()).
    DisplaySlices(QByteArray source, Source kind, qsizetype lineLimit = kNoLineLimit, Declared declared = {});

    Source kind() const { return m_kind; }
    // The bytes the slices are made from.
    const QByteArray &source() const { return m_source; }
    // The lines (paragraphs, ended by CR LF) of the shown text, or one more
    // than the limit given when it has more; the encoding of such a text is
    // not settled.
    qsizetype lines() const { return m_lines; }
    textcodec::Encoding encoding() const { return m_encoding; }
    const Declared &declared() const { return m_declared; }
    bool atEnd() const { return m_position >= m_source.size() && m_carry.isEmpty(); }
    // How far the slices have come through the source, in its bytes.
    qsizetype position() const { return m_position; }
    qsizetype size() const { return m_source.size(); }

    // The shown text of the next slice, made from about `wanted` bytes of the
    // source (more when a slice could not end earlier).
    QString next(qsizetype wanted);

    // The bytes of the next slice, as next() would show them.
    QByteArray nextBytes(qsizetype wanted);

private:
    qsizetype cutAfter(qsizetype from, qsizetype wanted) const;

    QByteArray m_source;
    Source m_kind;
    textcodec::Encoding m_encoding = textcodec::Encoding::Utf8;
    Declared m_declared;
    // Until the encoding is settled, slices are cut as for UTF-8.
    bool m_settled = false;
    qsizetype m_lines = 1;
    qsizetype m_position = 0;
    // Bytes held back from the end of the last slice: a CR whose LF may come
    // next, or the start of a character that the next slice completes.
    QByteArray m_carry;
};
