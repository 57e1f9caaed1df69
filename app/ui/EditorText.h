#pragma once

// The editor's document read as the program's text.
//
// The editor shows a paragraph longer than a few thousand characters as
// several blocks, since a text layout costs far more than linear time in the
// length of a paragraph. The block separators it adds carry the character
// property kContinuation: they are no line break of the text, and every read
// of the text (saving, copying, dragging, the accessible text) leaves them
// out. The property sits on the separator's character format, so undo and
// redo restore it with the separator.
//
// The marks U+240D and U+2400 stand for a lone CR and a zero byte where the
// program put them in; the same characters typed or pasted by the user carry
// the property kTypedCharacter and are read back as themselves.

#include <QString>
#include <QStringView>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>

#include <functional>
#include <vector>

class QTextDocument;

namespace editortext {

inline constexpr int kContinuation = QTextFormat::UserProperty + 1;
inline constexpr int kTypedCharacter = QTextFormat::UserProperty + 2;

enum class Piece {
    Text,      // text whose marks are the program's
    TypedText, // text whose marks are characters the user typed
    LineBreak, // a paragraph break of the text (CR LF)
};
using Visitor = std::function<void(QStringView text, Piece piece)>;

// Visits the text between the document positions `from` and `to` in order,
// leaving out the editor's own block separators.
void visit(const QTextDocument &document, int from, int to, const Visitor &visitor);
// The same for the whole document.
void visit(const QTextDocument &document, const Visitor &visitor);

// The text between two positions as the editor shows it, with a paragraph
// break as `lineBreak` and without the editor's own block separators.
QString shownText(const QTextDocument &document, int from, int to, QChar lineBreak = QLatin1Char('\n'));

// Finds `needle` as QTextDocument::find does, from `from` on (after its
// selection; backwards: before its selection), but in the text as it reads:
// a match may cross the editor's own separators, never a line break. The
// match's selection, or a null cursor when there is none. FindCaseSensitively
// and FindBackward are the flags it knows.
QTextCursor find(QTextDocument &document, const QString &needle, const QTextCursor &from,
                 QTextDocument::FindFlags flags);

// Offsets in the text as it reads (without the editor's own separators)
// against positions in the document. Both sides of an editor's separator
// read as the same offset.
class OffsetMap
{
public:
    explicit OffsetMap(const QTextDocument &document);

    int offsetOf(int position) const;
    int positionOf(int offset) const;
    // The number of characters of the text.
    int characterCount() const { return m_characters; }

private:
    // The positions of the blocks that continue the block before, and for
    // each the offset at which it starts.
    std::vector<int> m_continuations;
    std::vector<int> m_startOffsets;
    int m_characters = 0;
};

} // namespace editortext
