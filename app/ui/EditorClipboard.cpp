/*
 * Turns a stretch of the document into clipboard data and reads it back. mimeData() stores the
 * text twice, as plain text and as a stream of raw text and mark offsets; editorText() accepts the
 * stream only while the two still agree.
 */
#include "EditorClipboard.h"

#include "EditorText.h"
#include "TextCodec.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

namespace editorclipboard {
namespace {

const QString kEditorTextFormat = QStringLiteral("application/x-formwren-editor-text");

bool isMark(QChar c) { return c == QChar(textcodec::kNullMark) || c == QChar(textcodec::kCarriageReturnMark); }

// The plain text other programs get for the editor's raw text.
QString plainText(QString raw)
{
    raw.replace(QChar(textcodec::kParagraphSeparator), QLatin1Char('\n'));
    raw.replace(QChar(textcodec::kLineSeparator), QLatin1Char('\n'));
    return raw;
}

} // namespace

QMimeData *mimeData(const QTextDocument &document, int from, int to)
{
    EditorText own;
    editortext::visit(document, from, to, [&](QStringView text, editortext::Piece piece) {
        if (piece == editortext::Piece::LineBreak) {
            own.raw.append(QChar(textcodec::kParagraphSeparator));
            return;
        }
        if (piece == editortext::Piece::Text) {
            for (qsizetype i = 0; i < text.size(); ++i) {
                // `raw` does not hold this piece yet, so its size is where the piece will start:
                // with 4 characters before it, a mark at index 1 is recorded as 5. Marks in typed
                // pieces are left unlisted, which is how they stay the user's.
                if (isMark(text.at(i)))
                    own.programMarks.append(qint32(own.raw.size() + i));
            }
        }
        own.raw.append(text);
    });
    QByteArray encoded;
    QDataStream stream(&encoded, QIODevice::WriteOnly);
    // Writer and reader must set the same stream version.
    stream.setVersion(QDataStream::Qt_6_0);
    stream << own.raw << own.programMarks;

    // Has no parent: the caller must take ownership.
    auto *data = new QMimeData;
    data->setText(plainText(own.raw));
    data->setData(kEditorTextFormat, encoded);
    return data;
}

std::optional<EditorText> editorText(const QMimeData *source)
{
    if (!source || !source->hasFormat(kEditorTextFormat))
        return std::nullopt;
    EditorText own;
    QDataStream stream(source->data(kEditorTextFormat));
    stream.setVersion(QDataStream::Qt_6_0);
    stream >> own.raw >> own.programMarks;
    // Another program may have replaced the plain text and kept ours.
    if (stream.status() != QDataStream::Ok || plainText(own.raw) != source->text())
        return std::nullopt;
    return own;
}

} // namespace editorclipboard
