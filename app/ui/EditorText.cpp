/*
 * Reads the editor's blocks as continuous text, passing over separators that carry kContinuation.
 * visit() is the walk that shownText() builds on, find() searches across joined blocks, and
 * OffsetMap converts between document positions and text offsets. Searches and maps work on the
 * document as it stands, so an OffsetMap is stale once the text changes.
 */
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
    // A block starting exactly at `to` is still entered, since the separator before it lies at
    // `to` - 1, inside the range. For "ab" and "cd" as two paragraphs, the range [0, 3) gives "ab"
    // and then a line break.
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
            // Clips the fragment to the range: one at 10 with length 5, read for [12, 20), yields
            // its last 3 characters.
            const int end = std::min(fragmentStart + fragment.length(), to);
            if (begin >= end)
                continue;
            // The view handed to the visitor points into this local string, so a visitor must copy
            // what it keeps.
            const QString text = fragment.text();
            const bool typed = fragment.charFormat().boolProperty(kTypedCharacter);
            visitor(QStringView(text).mid(begin - fragmentStart, end - begin), typed ? Piece::TypedText : Piece::Text);
        }
    }
}

void visit(const QTextDocument &document, const Visitor &visitor)
{
    // characterCount() includes the separator that ends the last block, which is no part of the
    // text.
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

namespace {

bool continuesBefore(const QTextBlock &block) { return block.charFormat().boolProperty(kContinuation); }

// A block's text as a search reads it, with a no-break space as a space, as
// QTextDocument::find reads it.
QString searchedText(const QTextBlock &block)
{
    QString text = block.text();
    // One character replaces one, so indexes in the result still match positions in the block.
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
}

// Characters of the text with the document position of each.
struct Stretch
{
    QString text;
    QList<int> positions;

    void append(const QTextBlock &block, const QString &blockText, int from)
    {
        text.append(QStringView(blockText).mid(from));
        for (int i = from; i < blockText.size(); ++i)
            positions.append(block.position() + i);
    }
    void keepLast(qsizetype count)
    {
        // Without the clamp a short stretch would give mid() a negative start.
        count = std::min(count, text.size());
        text = text.right(count);
        positions = positions.mid(positions.size() - count);
    }
    void keepFirst(qsizetype count)
    {
        count = std::min(count, text.size());
        text.truncate(count);
        positions.resize(count);
    }
    QTextCursor match(QTextDocument &document, qsizetype at, qsizetype length) const
    {
        QTextCursor found(&document);
        found.setPosition(positions.at(at));
        // Goes one past the last matched character rather than adding `length` to the start, so a
        // match over a separator selects that too: "cd" in the stretch above selects 2 to 5.
        found.setPosition(positions.at(at + length - 1) + 1, QTextCursor::KeepAnchor);
        return found;
    }
};

} // namespace

QTextCursor find(QTextDocument &document, const QString &needle, const QTextCursor &from,
                 QTextDocument::FindFlags flags)
{
    if (needle.isEmpty())
        return {};
    const Qt::CaseSensitivity cs = flags.testFlag(QTextDocument::FindCaseSensitively) ? Qt::CaseSensitive
                                                                                      : Qt::CaseInsensitive;
    // Less than the needle is carried from one block into the search of the
    // next one it continues, so a match is found once, where it starts.
    const qsizetype carried = needle.size() - 1;
    if (!flags.testFlag(QTextDocument::FindBackward)) {
        // Starting after the selection lets a repeated search move on from the match it has just
        // selected.
        const int start = from.hasSelection() ? from.selectionEnd() : from.position();
        Stretch window;
        for (QTextBlock block = document.findBlock(start); block.isValid(); block = block.next()) {
            // A true paragraph break empties the window, so no match crosses it.
            if (!continuesBefore(block))
                window = {};
            const int first = block.contains(start) ? start - block.position() : 0;
            window.append(block, searchedText(block), first);
            if (const qsizetype at = window.text.indexOf(needle, 0, cs); at >= 0)
                return window.match(document, at, needle.size());
            // For the needle "word", a block ending in "xwo" passes on those 3 characters, and a
            // next block starting with "rd" completes the match at index 1.
            window.keepLast(carried);
        }
        return {};
    }
    // Backwards: the last match that starts before `from`, which may end in
    // the blocks that continue the one it starts in.
    const int last = (from.hasSelection() ? from.selectionStart() : from.position()) - 1;
    if (last < 0)
        return {};
    const QTextBlock startBlock = document.findBlock(last);
    Stretch after;
    // Collects what follows the start block in its paragraph, as far as a match starting in that
    // block could reach.
    for (QTextBlock next = startBlock.next(); next.isValid() && continuesBefore(next) && after.text.size() < carried;
         next = next.next())
        after.append(next, searchedText(next), 0);
    after.keepFirst(carried);
    for (QTextBlock block = startBlock; block.isValid(); block = block.previous()) {
        Stretch window;
        const QString text = searchedText(block);
        window.append(block, text, 0);
        window.text.append(after.text);
        window.positions.append(after.positions);
        // Limits where a match may start, not where it ends. Starts within `after` belong to later
        // blocks, which are searched already or lie beyond `from`.
        const qsizetype limit = block == startBlock ? std::min<qsizetype>(last - block.position(), text.size() - 1)
                                                    : text.size() - 1;
        // An empty block gives -1, which lastIndexOf() would take as counting from the end of the
        // window.
        if (limit >= 0) {
            if (const qsizetype at = window.text.lastIndexOf(needle, limit, cs); at >= 0)
                return window.match(document, at, needle.size());
        }
        if (!continuesBefore(block)) {
            after = {};
        } else {
            // Cuts the joined window, not the block alone, so a block shorter than the needle
            // still passes on text from the blocks after it.
            window.keepFirst(carried);
            after = std::move(window);
        }
    }
    return {};
}

OffsetMap::OffsetMap(const QTextDocument &document)
{
    // The first block has no separator before it. Both lists come out in ascending order, as the
    // binary searches below need.
    for (QTextBlock block = document.begin().next(); block.isValid(); block = block.next()) {
        if (!block.charFormat().boolProperty(kContinuation))
            continue;
        const int separators = int(m_continuations.size()) + 1;
        m_continuations.push_back(block.position());
        // Takes off the separators up to and including this block's own: a first continuation at
        // position 4 starts at offset 3.
        m_startOffsets.push_back(block.position() - separators);
    }
    m_characters = document.characterCount() - 1 - int(m_continuations.size());
}

int OffsetMap::offsetOf(int position) const
{
    // Counts continuations starting at or before `position`. With one at 4, positions 3 and 4 both
    // give offset 3, and 5 gives 4.
    const auto before = std::upper_bound(m_continuations.cbegin(), m_continuations.cend(), position);
    return position - int(before - m_continuations.cbegin());
}

int OffsetMap::positionOf(int offset) const
{
    offset = std::clamp(offset, 0, m_characters);
    // Counts only continuations starting before `offset`, so an offset shared by both sides of a
    // separator gives the side before it: 3 gives position 3, and 4 gives 5.
    const auto before = std::lower_bound(m_startOffsets.cbegin(), m_startOffsets.cend(), offset);
    return offset + int(before - m_startOffsets.cbegin());
}

} // namespace editortext
