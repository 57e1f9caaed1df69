#include "ByteTextEdit.h"

#include "AtomicFile.h"
#include "EditorAccessible.h"
#include "EditorClipboard.h"
#include "Error.h"
#include "FormBuilder.h"
#include "NativePath.h"
#include "ShownLimits.h"
#include "WorkProgress.h"

#include <QDir>
#include <QDropEvent>
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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
    watch(document());
    editoraccessible::install();
}

namespace {

// A text layout costs far more than linear time in the length of a paragraph,
// and form data without "&" is one paragraph of megabytes. Such a paragraph is
// shown as several blocks of at most this many characters, split by
// separators of the editor's own (see EditorText.h).
constexpr qsizetype kLongParagraph = 4096;

// Where the paragraphs of `shown` longer than kLongParagraph are split: the
// indexes in `shown` at which a block of the editor's own begins. `run` is the
// length of the paragraph that `shown` continues on entry and the length of
// its last paragraph on return, so that a text given in slices is split as it
// would be in one piece.
QList<qsizetype> longParagraphCuts(QStringView shown, qsizetype &run)
{
    QList<qsizetype> cuts;
    if (run + shown.size() <= kLongParagraph) {
        const qsizetype lastBreak = shown.lastIndexOf(QLatin1Char('\n'));
        run = lastBreak < 0 ? run + shown.size() : shown.size() - lastBreak - 1;
        return cuts;
    }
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
            // Only the last 255 characters before the cut are searched: a
            // search back to the start would cost a long blank-free text a
            // pass over its slice for every cut.
            const qsizetype searchFrom = std::max(pieceStart + 1, cut - 255);
            const qsizetype blank = cut > searchFrom
                ? shown.sliced(searchFrom, cut - searchFrom).lastIndexOf(QLatin1Char(' ')) + searchFrom
                : -1;
            if (blank >= searchFrom)
                cut = blank + 1;
            if (cut > pieceStart && shown.at(cut - 1).isHighSurrogate())
                --cut;
            cuts.append(cut);
            pieceStart = cut;
            used = 0;
        }
        run = used + (end - pieceStart);
        used = 0;
        start = end + 1;
    }
    return cuts;
}

// Inserts `shown` at `cursor`, with the editor's own separators where long
// paragraphs are split; see longParagraphCuts for `run`.
void insertShown(QTextCursor &cursor, const QString &shown, qsizetype &run)
{
    QTextCharFormat continuation;
    continuation.setProperty(editortext::kContinuation, true);
    const QTextCharFormat plain;
    // One change for the editor's layout to follow, not one per piece.
    cursor.beginEditBlock();
    qsizetype from = 0;
    for (qsizetype cut : longParagraphCuts(shown, run)) {
        cursor.insertText(shown.mid(from, cut - from), plain);
        cursor.insertBlock(QTextBlockFormat(), continuation);
        from = cut;
    }
    // A slice without a long paragraph goes in as it is, not copied.
    cursor.insertText(shown.mid(from), plain);
    cursor.endEditBlock();
}

// Gives the memory of a large text that was just freed back to the system.
// glibc keeps freed heap pages for the process, so without this the window
// would stay as large as the largest text it ever held, edits and undo
// history included.
void giveBackFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// A document of at least this many characters is large enough for its
// memory to be given back when it goes.
constexpr int kLargeDocument = 1 << 16;

// How much of the source goes into one slice, and how long the editor may
// take from the event loop at a time while it loads.
constexpr qsizetype kSliceBytes = qsizetype(128) << 10;
constexpr int kLoadBudgetMs = 15;

} // namespace

std::optional<QByteArray> ByteTextEdit::bytes(textcodec::Encoding encoding) const
{
    bool stopped = false;
    return collectBytes(encoding, nullptr, stopped);
}

std::optional<QByteArray> ByteTextEdit::collectBytes(textcodec::Encoding encoding, WorkProgress *progress,
                                                     bool &stopped) const
{
    // Progress is told every so many characters: often enough for a smooth
    // bar, rarely enough to cost nothing next to the conversion.
    constexpr qint64 kProgressStride = qint64(1) << 20;
    const qint64 total = document()->characterCount();
    textcodec::ByteWriter writer(encoding, total);
    qint64 done = 0;
    qint64 nextReport = kProgressStride;
    if (progress)
        progress->begin(total);
    editortext::visit(*document(), [&](QStringView text, editortext::Piece piece) {
        if (stopped)
            return;
        writer.append(text,
                      piece == editortext::Piece::TypedText ? textcodec::Marks::Characters : textcodec::Marks::Bytes);
        done += text.size();
        if (progress && done >= nextReport) {
            nextReport = done + kProgressStride;
            stopped = !progress->advance(std::min(done, total));
        }
    });
    if (progress)
        progress->end();
    if (stopped)
        return std::nullopt;
    return writer.take();
}

ByteTextEdit::EncodedText ByteTextEdit::encodedText() const
{
    if (std::optional<QByteArray> shown = bytes(m_encoding))
        return {std::move(*shown), m_encoding};
    return {*bytes(textcodec::Encoding::Utf8), textcodec::Encoding::Utf8};
}

QString ByteTextEdit::characterOutsideEncoding() const
{
    QString found;
    if (m_encoding == textcodec::Encoding::Utf8)
        return found; // UTF-8 holds every character
    editortext::visit(*document(), [&](QStringView text, editortext::Piece piece) {
        if (!found.isEmpty())
            return;
        const auto marks = piece == editortext::Piece::TypedText ? textcodec::Marks::Characters
                                                                 : textcodec::Marks::Bytes;
        const qsizetype at = textcodec::firstOutside(text, m_encoding, marks);
        if (at >= 0)
            found = text.mid(at, text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1).toString();
    });
    return found;
}

void ByteTextEdit::setBytes(QByteArrayView bytes)
{
    if (isLoading())
        cancelLoad();
    m_encoding = textcodec::detect(bytes);
    m_declared = {};
    // Setting a text is no edit the user could undo.
    setPlainText(QString());
    document()->setUndoRedoEnabled(false);
    QTextCursor cursor(document());
    qsizetype run = 0;
    insertShown(cursor, textcodec::toDisplay(bytes, m_encoding), run);
    document()->setUndoRedoEnabled(true);
    document()->setModified(false);
    moveCursor(QTextCursor::Start);
}

QTextDocument *ByteTextEdit::freshDocument()
{
    QTextDocument *shown = document();
    auto *fresh = new QTextDocument(this);
    fresh->setDocumentLayout(new QPlainTextDocumentLayout(fresh));
    fresh->setDefaultFont(shown->defaultFont());
    fresh->setDefaultTextOption(shown->defaultTextOption());
    fresh->setDocumentMargin(shown->documentMargin());
    return fresh;
}

void ByteTextEdit::clearText()
{
    if (isLoading())
        cancelLoad();
    // A fresh document rather than an emptied one: an emptied document keeps
    // some of what it held.
    QTextDocument *old = document();
    // The text box deletes a document that it made itself when it is given
    // another one; this one is deleted here.
    old->setParent(this);
    setDocument(freshDocument());
    watch(document());
    delete old;
    // Also what earlier work freed and the heap kept: Clear is where the
    // user expects the window to shrink back.
    giveBackFreedMemory();
}

struct ByteTextEdit::Load
{
    std::unique_ptr<DisplaySlices> slices;
    // The document shown before the load, with its text, modified flag and
    // undo history, kept whole until the load ends.
    QTextDocument *previous = nullptr;
    textcodec::Encoding previousEncoding = textcodec::Encoding::Utf8;
    DisplaySlices::Declared previousDeclared;
    bool previousReadOnly = false;
    qsizetype run = 0;
};

ByteTextEdit::~ByteTextEdit() = default;

void ByteTextEdit::beginLoad(std::unique_ptr<DisplaySlices> slices)
{
    if (isLoading())
        cancelLoad();
    Q_EMIT loadBegan(*slices);
    auto load = std::make_unique<Load>();
    load->previous = document();
    load->previousEncoding = m_encoding;
    load->previousDeclared = m_declared;
    load->previousReadOnly = isReadOnly();
    load->slices = std::move(slices);

    QTextDocument *fresh = freshDocument();
    // Loading is not an edit the user could undo, and an undo record of a
    // long text would double its memory.
    fresh->setUndoRedoEnabled(false);
    // The text box deletes a document that it made itself when it is given
    // another one; this one is kept until the load ends.
    load->previous->setParent(this);
    setDocument(fresh);
    watch(fresh);
    m_encoding = load->slices->encoding();
    m_declared = load->slices->declared();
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
    const QString shown = m_load->slices->next(kSliceBytes);
    QTextCursor end(document());
    // The cursor goes to the end inside the edit: moved outside one, it
    // works out where on the screen it stands, which shapes the whole last
    // block and keeps the result in it, about a byte per character loaded.
    end.beginEditBlock();
    end.movePosition(QTextCursor::End);
    insertShown(end, shown, m_load->run);
    end.endEditBlock();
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
    QTextDocument *gone = completed ? load->previous : loaded;
    const bool large = gone->characterCount() >= kLargeDocument;
    if (completed) {
        loaded->setUndoRedoEnabled(true);
        loaded->setModified(false);
    } else {
        setDocument(load->previous);
        m_offsets.reset();
        m_encoding = load->previousEncoding;
        m_declared = std::move(load->previousDeclared);
    }
    setReadOnly(load->previousReadOnly);
    delete gone;
    load.reset();
    if (large)
        giveBackFreedMemory();
    Q_EMIT loadEnded(completed);
}

FileOpenError ByteTextEdit::cannotOpen(const QString &path, const QString &reason)
{
    return FileOpenError(
        tr("Cannot open file %1 (%2)").arg(nativepath::display(QDir::toNativeSeparators(path)), reason));
}

QByteArray ByteTextEdit::readTextFile(const QString &path, DisplaySlices::Source kind)
{
    const ReadLimit limit{shownlimits::kMaxFileBytes, shownlimits::tooLarge(kind)};
    Result<QByteArray> file = readWholeFile(path, limit);
    if (!file)
        throw cannotOpen(path, file.error().reason);
    return textcodec::normalizedLineBreaks(std::move(file).value());
}

void ByteTextEdit::loadFromFile(const QString &path)
{
    constexpr auto kind = DisplaySlices::Source::Message;
    std::unique_ptr<DisplaySlices> slices = shownlimits::slicesOf(readTextFile(path, kind), kind);
    if (const QString refusal = shownlimits::linesRefusal(*slices); !refusal.isEmpty())
        throw cannotOpen(path, refusal);
    beginLoad(std::move(slices));
}

void ByteTextEdit::saveToFile(const QString &path) { saveToFile(path, m_encoding); }

void ByteTextEdit::saveToFile(const QString &path, textcodec::Encoding encoding)
{
    saveToFile(path, encoding, nullptr);
}

bool ByteTextEdit::saveToFile(const QString &path, textcodec::Encoding encoding, WorkProgress *progress)
{
    const QString name = QDir::toNativeSeparators(path);
    bool stopped = false;
    const std::optional<QByteArray> text = collectBytes(encoding, progress, stopped);
    if (stopped)
        return false;
    if (!text)
        throw FileCreateError(tr("Cannot create file %1 (the text has characters that %2 cannot hold)")
                                  .arg(name, textcodec::encodingName(encoding)));
    if (const Result<void> written = writeFileAtomically(path, *text); !written)
        throw FileCreateError(tr("Cannot create file %1 (%2)").arg(name, written.error().reason));
    m_encoding = encoding;
    return true;
}

bool ByteTextEdit::find(const QString &text, QTextDocument::FindFlags flags)
{
    const QTextCursor found = editortext::find(*document(), text, textCursor(), flags);
    if (found.isNull())
        return false;
    setTextCursor(found);
    ensureCursorVisible();
    return true;
}

const editortext::OffsetMap &ByteTextEdit::offsets() const
{
    if (!m_offsets)
        m_offsets.emplace(*document());
    return *m_offsets;
}

void ByteTextEdit::watch(QTextDocument *document)
{
    m_offsets.reset();
    connect(document, &QTextDocument::contentsChanged, this, &ByteTextEdit::forgetOffsets, Qt::UniqueConnection);
}

namespace {

// The format of what the user inserts at `cursor`: that of the text before
// it, as Qt gives it, but never a separator of the editor's own, and marks
// that are the user's characters.
QTextCharFormat userFormat(const QTextCursor &cursor)
{
    QTextCharFormat format = cursor.charFormat();
    format.clearProperty(editortext::kContinuation);
    format.setProperty(editortext::kTypedCharacter, true);
    return format;
}

} // namespace

void ByteTextEdit::insertAsUser(QTextCursor &cursor, const QString &text, const QList<qint32> &programMarks)
{
    // A plain insert is no edit block of its own, so that Qt merges typing
    // into one step of undo as it does for its own.
    const QTextCharFormat format = userFormat(cursor);
    if (programMarks.isEmpty()) {
        cursor.insertText(text, format);
        return;
    }
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const int start = cursor.position();
    cursor.insertText(text, format);
    QTextCharFormat program = format;
    program.clearProperty(editortext::kTypedCharacter);
    QTextCursor mark(document());
    for (qint32 offset : programMarks) {
        mark.setPosition(start + offset);
        mark.setPosition(start + offset + 1, QTextCursor::KeepAnchor);
        mark.setCharFormat(program);
    }
    cursor.endEditBlock();
}

QMimeData *ByteTextEdit::createMimeDataFromSelection() const
{
    const QTextCursor selection = textCursor();
    return editorclipboard::mimeData(*document(), selection.selectionStart(), selection.selectionEnd());
}

bool ByteTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    if (isReadOnly())
        return false;
    return !localFiles(source).isEmpty() || QPlainTextEdit::canInsertFromMimeData(source);
}

void ByteTextEdit::insertFromMimeData(const QMimeData *source)
{
    // Paste (the keys, the context menu, a middle click) and a drop only ever
    // insert text at the caret: the editor's own text as it was, the plain
    // text when there is one, else the local paths of the files a file
    // manager copied. Opening a file would replace the document in a way
    // Undo cannot bring back. Nothing goes into a text that is read-only,
    // such as one still loading.
    if (!source || isReadOnly())
        return;
    QString text;
    QList<qint32> programMarks;
    if (std::optional<editorclipboard::EditorText> own = editorclipboard::editorText(source)) {
        text = std::move(own->raw);
        programMarks = std::move(own->programMarks);
    } else {
        // QMimeData::text() would make up text from the file addresses, so
        // the plain text is looked for by its format. A name that is not
        // UTF-8 is inserted in its readable form.
        const auto formats = source->formats();
        const bool plainText = std::any_of(formats.cbegin(), formats.cend(), [](const QString &format) {
            return format.startsWith(QLatin1String("text/plain"));
        });
        text = plainText ? source->text() : nativepath::display(localFiles(source).join(QLatin1Char('\n')));
    }
    if (text.isEmpty())
        return;
    QTextCursor cursor = textCursor();
    insertAsUser(cursor, text, programMarks);
    setTextCursor(cursor);
    ensureCursorVisible();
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

void ByteTextEdit::keyPressEvent(QKeyEvent *event)
{
    // Tab types a tab; Ctrl+Tab leaves the editor (Ctrl+Shift+Tab backwards),
    // as in the desktops' text boxes that take Tab. The plain text box would
    // keep the focus whatever is pressed.
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && (event->modifiers() & Qt::ControlModifier)) {
        const bool backwards = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        QWidget::focusNextPrevChild(!backwards);
        return;
    }
    if (deleteAcrossContinuation(event) || insertTyped(event))
        return;
    moveAcrossContinuation(event);
}

void ByteTextEdit::moveAcrossContinuation(QKeyEvent *event)
{
    // Both sides of a separator of the editor's own are the same place in
    // the text: a key that moved the caret only across one moves it on, so
    // that no press is lost there.
    // A word is a word across one too: a move by words goes on past a
    // separator that stands inside a word.
    const bool byWord = event->matches(QKeySequence::MoveToNextWord) || event->matches(QKeySequence::MoveToPreviousWord)
        || event->matches(QKeySequence::SelectNextWord) || event->matches(QKeySequence::SelectPreviousWord);
    const bool sideways = byWord || event->matches(QKeySequence::MoveToNextChar)
        || event->matches(QKeySequence::MoveToPreviousChar) || event->matches(QKeySequence::SelectNextChar)
        || event->matches(QKeySequence::SelectPreviousChar);
    int before = textCursor().position();
    QPlainTextEdit::keyPressEvent(event);
    if (!sideways)
        return;
    for (int after = textCursor().position(); after != before; after = textCursor().position()) {
        const bool sameOffset = offsets().offsetOf(after) == offsets().offsetOf(before);
        if (!sameOffset && !(byWord && insideWordAtContinuation(after)))
            return;
        before = after;
        QPlainTextEdit::keyPressEvent(event);
    }
}

bool ByteTextEdit::insideWordAtContinuation(int position) const
{
    // The characters on both sides of a separator at `position`, if any.
    const QTextBlock block = document()->findBlock(position);
    QTextBlock first;
    QTextBlock second;
    if (position == block.position() && block.charFormat().boolProperty(editortext::kContinuation)) {
        first = block.previous();
        second = block;
    } else if (position == block.position() + block.length() - 1 && block.next().isValid()
               && block.next().charFormat().boolProperty(editortext::kContinuation)) {
        first = block;
        second = block.next();
    }
    if (!first.isValid() || first.length() < 2 || second.length() < 2)
        return false;
    const QString before = first.text();
    const QString after = second.text();
    return before.back().isLetterOrNumber() && after.front().isLetterOrNumber();
}

bool ByteTextEdit::insertTyped(QKeyEvent *event)
{
    // Typed text and line breaks go in with the user's format; Qt's own
    // typing would take the format of the text before the caret. Typing
    // stays one step of undo, as Qt merges inserts of the same format.
    if (isReadOnly() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    QString text;
    if (event->matches(QKeySequence::InsertParagraphSeparator))
        text = QStringLiteral("\n");
    else if (event->matches(QKeySequence::InsertLineSeparator))
        text = QChar(textcodec::kLineSeparator);
    else if (!event->text().isEmpty() && std::all_of(event->text().cbegin(), event->text().cend(), [](QChar c) {
                 return c.isPrint() || c == QLatin1Char('\t');
             }))
        text = event->text();
    if (text.isEmpty())
        return false;
    QTextCursor cursor = textCursor();
    insertAsUser(cursor, text);
    setTextCursor(cursor);
    ensureCursorVisible();
    event->accept();
    return true;
}

void ByteTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // The text an input method commits goes in as typed text.
    if (!isReadOnly() && !textCursor().hasSelection())
        setCurrentCharFormat(userFormat(textCursor()));
    QPlainTextEdit::inputMethodEvent(event);
}

bool ByteTextEdit::deleteAcrossContinuation(QKeyEvent *event)
{
    // Backspace at the start of a block that continues the one before, or
    // Delete at the end of the block before it, deletes the character the
    // user sees there, not the editor's own separator between them.
    QTextCursor cursor = textCursor();
    if (isReadOnly() || cursor.hasSelection() || event->modifiers() != Qt::NoModifier)
        return false;
    const QTextBlock block = cursor.block();
    if (event->key() == Qt::Key_Backspace && cursor.atBlockStart()
        && block.charFormat().boolProperty(editortext::kContinuation) && block.position() >= 2) {
        cursor.setPosition(block.position() - 1);
        cursor.deletePreviousChar();
        return true;
    }
    const QTextBlock next = block.next();
    if (event->key() == Qt::Key_Delete && cursor.atBlockEnd() && next.isValid() && next.length() > 1
        && next.charFormat().boolProperty(editortext::kContinuation)) {
        cursor.setPosition(next.position());
        cursor.deleteChar();
        return true;
    }
    return false;
}
