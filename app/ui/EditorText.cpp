#include "EditorText.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace editortext {

void visit(const QTextDocument &document, int from, int to, const Visitor &visitor)
{
    // The document's last position is the end of its text.
    to = std::min(to, document.characterCount() - 1);
    from = std::max(from, 0);
    if (from >= to)
        return;
    static const QString lineBreak(QLatin1Char('\n'));
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to; block = block.next()) {
        // The separator before a block is the position before it, and its
        // character format is the block's.
        const int start = block.position();
        if (start > from && !block.charFormat().boolProperty(kContinuation))
            visitor(lineBreak, Piece::LineBreak);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int fragmentStart = fragment.position();
            const int begin = std::max(fragmentStart, from);
            const int end = std::min(fragmentStart + fragment.length(), to);
            if (begin >= end)
                continue;
            const QString text = fragment.text();
            const bool typed = fragment.charFormat().boolProperty(kTypedCharacter);
            visitor(QStringView(text).mid(begin - fragmentStart, end - begin), typed ? Piece::TypedText : Piece::Text);
        }
    }
}

void visit(const QTextDocument &document, const Visitor &visitor)
{
    visit(document, 0, document.characterCount() - 1, visitor);
}

QString shownText(const QTextDocument &document, int from, int to, QChar lineBreak)
{
    QString shown;
    visit(document, from, to, [&](QStringView text, Piece piece) {
        if (piece == Piece::LineBreak)
            shown.append(lineBreak);
        else
            shown.append(text);
    });
    return shown;
}

OffsetMap::OffsetMap(const QTextDocument &document)
{
    for (QTextBlock block = document.begin().next(); block.isValid(); block = block.next()) {
        if (!block.charFormat().boolProperty(kContinuation))
            continue;
        const int separators = int(m_continuations.size()) + 1;
        m_continuations.push_back(block.position());
        m_startOffsets.push_back(block.position() - separators);
    }
    m_characters = document.characterCount() - 1 - int(m_continuations.size());
}

int OffsetMap::offsetOf(int position) const
{
    const auto before = std::upper_bound(m_continuations.cbegin(), m_continuations.cend(), position);
    return position - int(before - m_continuations.cbegin());
}

int OffsetMap::positionOf(int offset) const
{
    offset = std::clamp(offset, 0, m_characters);
    const auto before = std::lower_bound(m_startOffsets.cbegin(), m_startOffsets.cend(), offset);
    return offset + int(before - m_startOffsets.cbegin());
}

} // namespace editortext
