#pragma once

// What the editor puts on the clipboard (and in a drag) for a selection, and
// what it takes back.
//
// Other programs get the text as the editor shows it, with every line break
// "\n" and none where the editor split a long paragraph into blocks. The
// editor itself gets back its own text exactly: the paragraph breaks, the
// lone LFs, and which marks stand for bytes and which the user typed, in a
// format of its own beside the plain text.

#include <QList>
#include <QString>

#include <optional>

class QMimeData;
class QTextDocument;

namespace editorclipboard {

// The editor's own text: the document's raw text (U+2029 between paragraphs)
// and the offsets in it of the marks that stand for bytes.
struct EditorText
{
    QString raw;
    QList<qint32> programMarks;
};

// The clipboard's data for the document positions [from, to).
QMimeData *mimeData(const QTextDocument &document, int from, int to);

// The editor's own text in `source`, when it holds some that matches its
// plain text.
std::optional<EditorText> editorText(const QMimeData *source);

} // namespace editorclipboard
