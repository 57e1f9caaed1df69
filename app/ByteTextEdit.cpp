#include "ByteTextEdit.h"

#include "AtomicFile.h"
#include "Error.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

ByteTextEdit::ByteTextEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(false);
}

namespace {

// A text layout costs far more than linear time in the length of a paragraph,
// and form data without "&" is one paragraph of megabytes. Such a paragraph is
// shown as several blocks of at most this many characters; the blocks after
// the first are marked as continuations, which read back with no line break
// between them, so the bytes are unchanged.
constexpr qsizetype kLongParagraph = 4096;
constexpr int kContinuesPreviousBlock = 1;

// Splits every paragraph of `shown` longer than kLongParagraph into pieces and
// returns the block numbers of the pieces that continue the block before.
QList<int> splitLongParagraphs(QString &shown)
{
    QList<int> continuations;
    if (shown.size() <= kLongParagraph)
        return continuations;
    QString out;
    out.reserve(shown.size() + shown.size() / kLongParagraph + 1);
    int block = 0;
    qsizetype start = 0;
    while (start <= shown.size()) {
        qsizetype end = shown.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = shown.size();
        qsizetype pieceStart = start;
        while (end - pieceStart > kLongParagraph) {
            qsizetype cut = pieceStart + kLongParagraph;
            // Prefer to cut after a blank near the end of the piece, and never
            // between the two halves of a surrogate pair.
            const qsizetype blank = shown.lastIndexOf(QLatin1Char(' '), cut - 1);
            if (blank > cut - 256 && blank > pieceStart)
                cut = blank + 1;
            if (shown.at(cut - 1).isHighSurrogate())
                --cut;
            out.append(QStringView(shown).mid(pieceStart, cut - pieceStart));
            out.append(QLatin1Char('\n'));
            ++block;
            continuations.append(block);
            pieceStart = cut;
        }
        out.append(QStringView(shown).mid(pieceStart, end - pieceStart));
        if (end < shown.size()) {
            out.append(QLatin1Char('\n'));
            ++block;
        }
        start = end + 1;
    }
    shown = std::move(out);
    return continuations;
}

} // namespace

QByteArray ByteTextEdit::bytes() const
{
    // Block by block, because continuation blocks join without a break.
    // QTextBlock::text() keeps no-break spaces and line separators that
    // toPlainText() would rewrite, so the bytes come back exactly.
    QString raw;
    raw.reserve(document()->characterCount());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin() && block.userState() != kContinuesPreviousBlock)
            raw.append(QChar(textcodec::kParagraphSeparator));
        raw.append(block.text());
    }
    return textcodec::fromDisplay(raw, m_encoding);
}

void ByteTextEdit::setBytes(QByteArrayView bytes)
{
    m_encoding = textcodec::detect(bytes);
    QString shown = textcodec::toDisplay(bytes, m_encoding);
    const QList<int> continuations = splitLongParagraphs(shown);
    setPlainText(shown);
    for (int number : continuations)
        document()->findBlockByNumber(number).setUserState(kContinuesPreviousBlock);
}

QByteArray ByteTextEdit::readTextFile(const QString &path)
{
    const ReadResult file = readWholeFile(path);
    if (file.error)
        throw FileOpenError(QStringLiteral("Cannot open file %1 (%2)")
                                .arg(QDir::toNativeSeparators(path), file.error->reason));
    return textcodec::normalizeLineBreaks(file.data);
}

void ByteTextEdit::loadFromFile(const QString &path) { setBytes(readTextFile(path)); }

void ByteTextEdit::saveToFile(const QString &path) const
{
    if (const auto error = writeFileAtomically(path, bytes()))
        throw FileCreateError(QStringLiteral("Cannot create file %1 (%2)")
                                  .arg(QDir::toNativeSeparators(path), error->reason));
}

QStringList localFiles(const QMimeData *source)
{
    QStringList paths;
    if (!source || !source->hasUrls())
        return paths;
    for (const QUrl &url : source->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

bool ByteTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return !localFiles(source).isEmpty() || QPlainTextEdit::canInsertFromMimeData(source);
}

void ByteTextEdit::insertFromMimeData(const QMimeData *source)
{
    // Paste (the keys, the context menu, a middle click) only ever inserts
    // text at the caret: the clipboard's plain text when it has one, else
    // the local paths of the files a file manager copied. Opening a file
    // would replace the document in a way Undo cannot bring back.
    // QMimeData::text() would make up text from the file addresses, so the
    // clipboard's own plain text is looked for by its format.
    const auto formats = source ? source->formats() : QStringList();
    const bool plainText = std::any_of(formats.cbegin(), formats.cend(),
                                       [](const QString &format) { return format.startsWith(QLatin1String("text/plain")); });
    if (source && !plainText) {
        const QStringList files = localFiles(source);
        if (!files.isEmpty()) {
            insertPlainText(files.join(QLatin1Char('\n')));
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void ByteTextEdit::dropEvent(QDropEvent *event)
{
    // Dropping files is the one way files reach the window from the editor;
    // their addresses are never inserted as text.
    const QStringList files = localFiles(event->mimeData());
    if (files.isEmpty()) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    Q_EMIT filesDropped(files);
}
