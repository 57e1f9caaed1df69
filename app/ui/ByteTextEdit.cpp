#include "ByteTextEdit.h"

#include "AtomicFile.h"
#include "Error.h"
#include "FormBuilder.h"
#include "NativePath.h"

#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

ByteTextEdit::ByteTextEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    m_loadTimer.setSingleShot(true);
    m_loadTimer.setInterval(0);
    connect(&m_loadTimer, &QTimer::timeout, this, &ByteTextEdit::loadSome);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The scroll bar stays in its place, greyed while the whole text fits.
    QScrollBar *bar = verticalScrollBar();
    bar->setEnabled(false);
    connect(bar, &QScrollBar::rangeChanged, bar,
            [bar](int minimum, int maximum) { bar->setEnabled(maximum > minimum); });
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
// returns the numbers of the blocks that continue the block before, counting
// from 0 for the block that `shown` starts in. `run` is the length of that
// block's text so far on entry and the length of the last block on return, so
// that a text given in slices is split as it would be in one piece.
QList<int> splitLongParagraphs(QString &shown, qsizetype &run)
{
    QList<int> continuations;
    if (run + shown.size() <= kLongParagraph) {
        const qsizetype lastBreak = shown.lastIndexOf(QLatin1Char('\n'));
        run = lastBreak < 0 ? run + shown.size() : shown.size() - lastBreak - 1;
        return continuations;
    }
    QString out;
    out.reserve(shown.size() + shown.size() / kLongParagraph + 2);
    int block = 0;
    qsizetype start = 0;
    qsizetype used = run;
    while (start <= shown.size()) {
        qsizetype end = shown.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = shown.size();
        qsizetype pieceStart = start;
        while (end - pieceStart + used > kLongParagraph) {
            qsizetype cut = pieceStart + std::max<qsizetype>(kLongParagraph - used, 0);
            // Prefer to cut after a blank near the end of the piece, and never
            // between the two halves of a surrogate pair.
            const qsizetype blank = cut > pieceStart ? shown.lastIndexOf(QLatin1Char(' '), cut - 1) : -1;
            if (blank > cut - 256 && blank > pieceStart)
                cut = blank + 1;
            if (cut > pieceStart && shown.at(cut - 1).isHighSurrogate())
                --cut;
            out.append(QStringView(shown).mid(pieceStart, cut - pieceStart));
            out.append(QLatin1Char('\n'));
            ++block;
            continuations.append(block);
            pieceStart = cut;
            used = 0;
        }
        out.append(QStringView(shown).mid(pieceStart, end - pieceStart));
        run = used + (end - pieceStart);
        used = 0;
        if (end < shown.size()) {
            out.append(QLatin1Char('\n'));
            ++block;
        }
        start = end + 1;
    }
    shown = std::move(out);
    return continuations;
}

// How much of the source goes into one slice, and how long the editor may
// take from the event loop at a time while it loads.
constexpr qsizetype kSliceBytes = qsizetype(128) << 10;
constexpr int kLoadBudgetMs = 15;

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
    if (isLoading())
        cancelLoad();
    m_encoding = textcodec::detect(bytes);
    QString shown = textcodec::toDisplay(bytes, m_encoding);
    qsizetype run = 0;
    const QList<int> continuations = splitLongParagraphs(shown, run);
    setPlainText(shown);
    for (int number : continuations)
        document()->findBlockByNumber(number).setUserState(kContinuesPreviousBlock);
}

struct ByteTextEdit::Load
{
    std::unique_ptr<DisplaySlices> slices;
    // The document shown before the load, with its text, modified flag and
    // undo history, kept whole until the load ends.
    QTextDocument *previous = nullptr;
    textcodec::Encoding previousEncoding = textcodec::Encoding::Utf8;
    bool previousReadOnly = false;
    qsizetype run = 0;
};

ByteTextEdit::~ByteTextEdit() = default;

void ByteTextEdit::beginLoad(std::unique_ptr<DisplaySlices> slices)
{
    if (isLoading())
        cancelLoad();
    auto load = std::make_unique<Load>();
    load->previous = document();
    load->previousEncoding = m_encoding;
    load->previousReadOnly = isReadOnly();
    load->slices = std::move(slices);

    auto *fresh = new QTextDocument(this);
    fresh->setDocumentLayout(new QPlainTextDocumentLayout(fresh));
    fresh->setDefaultFont(load->previous->defaultFont());
    fresh->setDefaultTextOption(load->previous->defaultTextOption());
    fresh->setDocumentMargin(load->previous->documentMargin());
    // Loading is not an edit the user could undo, and an undo record of a
    // long text would double its memory.
    fresh->setUndoRedoEnabled(false);
    // The text box deletes a document that it made itself when it is given
    // another one; this one is kept until the load ends.
    load->previous->setParent(this);
    setDocument(fresh);
    m_encoding = load->slices->encoding();
    setReadOnly(true);
    m_load = std::move(load);

    // The first screen goes in at once; a short text is then complete.
    appendSlice();
    if (m_load->slices->atEnd()) {
        endLoad(true);
        return;
    }
    Q_EMIT loadProgress(m_load->slices->position(), m_load->slices->size());
    m_loadTimer.start();
}

void ByteTextEdit::appendSlice()
{
    QString shown = m_load->slices->next(kSliceBytes);
    const int base = document()->blockCount() - 1;
    const QList<int> continuations = splitLongParagraphs(shown, m_load->run);
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(shown);
    for (int number : continuations)
        document()->findBlockByNumber(base + number).setUserState(kContinuesPreviousBlock);
}

void ByteTextEdit::loadSome()
{
    if (!isLoading())
        return;
    QElapsedTimer spent;
    spent.start();
    do {
        appendSlice();
    } while (!m_load->slices->atEnd() && spent.elapsed() < kLoadBudgetMs);
    Q_EMIT loadProgress(m_load->slices->position(), m_load->slices->size());
    if (m_load->slices->atEnd())
        endLoad(true);
    else
        m_loadTimer.start();
}

void ByteTextEdit::cancelLoad()
{
    if (isLoading())
        endLoad(false);
}

void ByteTextEdit::endLoad(bool completed)
{
    m_loadTimer.stop();
    std::unique_ptr<Load> load = std::move(m_load);
    QTextDocument *loaded = document();
    if (completed) {
        loaded->setUndoRedoEnabled(true);
        loaded->setModified(false);
        delete load->previous;
    } else {
        setDocument(load->previous);
        m_encoding = load->previousEncoding;
        delete loaded;
    }
    setReadOnly(load->previousReadOnly);
    Q_EMIT loadEnded(completed);
}

QByteArray ByteTextEdit::readTextFile(const QString &path)
{
    Result<QByteArray> file = readWholeFile(path);
    if (!file)
        throw FileOpenError(QStringLiteral("Cannot open file %1 (%2)")
                                .arg(nativepath::display(QDir::toNativeSeparators(path)), file.error().reason));
    return textcodec::normalizedLineBreaks(std::move(file).value());
}

void ByteTextEdit::loadFromFile(const QString &path)
{
    beginLoad(std::make_unique<DisplaySlices>(readTextFile(path), DisplaySlices::Source::Message));
}

void ByteTextEdit::saveToFile(const QString &path) const
{
    if (const Result<void> written = writeFileAtomically(path, bytes()); !written)
        throw FileCreateError(
            QStringLiteral("Cannot create file %1 (%2)").arg(QDir::toNativeSeparators(path), written.error().reason));
}

bool ByteTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    if (isReadOnly())
        return false;
    return !localFiles(source).isEmpty() || QPlainTextEdit::canInsertFromMimeData(source);
}

void ByteTextEdit::insertFromMimeData(const QMimeData *source)
{
    // Paste (the keys, the context menu, a middle click) only ever inserts
    // text at the caret: the clipboard's plain text when it has one, else
    // the local paths of the files a file manager copied. Opening a file
    // would replace the document in a way Undo cannot bring back.
    // QMimeData::text() would make up text from the file addresses, so the
    // clipboard's own plain text is looked for by its format. Nothing goes
    // into a text that is read-only, such as one still loading.
    if (isReadOnly())
        return;
    const auto formats = source ? source->formats() : QStringList();
    const bool plainText = std::any_of(formats.cbegin(), formats.cend(), [](const QString &format) {
        return format.startsWith(QLatin1String("text/plain"));
    });
    if (source && !plainText) {
        const QStringList files = localFiles(source);
        if (!files.isEmpty()) {
            insertPlainText(nativepath::display(files.join(QLatin1Char('\n'))));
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
