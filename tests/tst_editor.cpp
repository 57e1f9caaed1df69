/*
 * Drives one editor widget by key presses, the clipboard, its accessible interface and direct
 * calls, then compares what comes out with values worked out from the bytes that were loaded.
 * Three ways of counting meet here: bytes with "\r\n", offsets in the text as it reads with "\n",
 * and document positions, which also count the breaks the editor adds inside long paragraphs.
 * Expected values are built from bytes and offsets, while cursors take positions, so the two must
 * be converted wherever a break lies before the place. Every data row gets a new editor, but the
 * temporary directory is shared by all rows.
 */
#include "ByteTextEdit.h"
#include "DisplaySlices.h"
#include "Error.h"
#include "SaveEncoding.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>

#include <memory>

using textcodec::Encoding;

namespace {

// The editor with what a drag takes from it in reach.
class Editor : public ByteTextEdit
{
public:
    using ByteTextEdit::createMimeDataFromSelection;
};

// Types `text` as a keyboard does, one key press for the whole text.
void type(QWidget *widget, const QString &text)
{
    // Key_unknown stands for no editing key or shortcut, so only the text of the event can have an
    // effect. sendEvent delivers at once and does not take the event over, which is why it can
    // live on the stack.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
}

void press(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(widget, Qt::Key(key), modifiers);
}

// A field of `length` characters that says where each character is, with or
// without blanks.
QByteArray longField(int length, bool blanks)
{
    // Each piece is a five-digit number, so a long field repeats itself only after 100,000
    // numbers. The last piece may be cut: 16,896 characters without blanks are 3,379 whole numbers
    // and the first digit of the next.
    QByteArray field;
    for (int i = 0; field.size() < length; ++i)
        field += QByteArray::number(i % 100000).rightJustified(5, '0') + (blanks ? " " : "");
    return field.left(length);
}

// The text as a reader sees it: lines end with "\n".
QString plainOf(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QByteArray bytesOf(const QString &plain)
{
    // replace() changes the string it is called on, so it works on a copy. This undoes plainOf
    // only for bytes in which every line ends with "\r\n"; a lone "\n" would come back as a pair.
    return QString(plain).replace(QLatin1Char('\n'), QLatin1String("\r\n")).toUtf8();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void load(ByteTextEdit &editor, const QByteArray &bytes, bool inSlices)
{
    if (!inSlices) {
        editor.setBytes(bytes);
        return;
    }
    // The slices are handed over to the editor and the text arrives while the event loop runs, so
    // the wait below has to end before a caller reads or edits the text.
    editor.beginLoad(std::make_unique<DisplaySlices>(bytes, DisplaySlices::Source::Message));
    QTRY_VERIFY_WITH_TIMEOUT(!editor.isLoading(), 20000);
}

// The offset in the text as it reads of the first place where the editor
// continues a paragraph in a block of its own; -1 when there is none.
int firstJoin(const ByteTextEdit &editor)
{
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
        // A continuation adds no character to the text as it reads. If the first break comes after
        // 4,096 characters, the next block starts at position 4,097, and the offset returned is
        // 4,096.
        if (block.charFormat().boolProperty(editortext::kContinuation))
            return editor.offsets().offsetOf(block.position());
    }
    return -1;
}

// The text selected in `editor`, as the text reads.
QString selectedText(const ByteTextEdit &editor)
{
    const QTextCursor cursor = editor.textCursor();
    // Goes through shownText because QTextCursor::selectedText() would put a paragraph separator
    // at each block boundary inside the selection, the editor's own breaks included.
    return editortext::shownText(*editor.document(), cursor.selectionStart(), cursor.selectionEnd());
}

} // namespace

// The editor's text as every read of it sees it: copy, drag, the accessible
// text and saving give the text itself, whatever blocks the editor holds it
// in, and the marks for bytes are the program's only where it put them.
class TestEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init and cleanup around every data row, not just once for each test function,
    // so no text, undo history or caret passes from one row to the next.
    void init();
    void cleanup();

    // Qt Test finds a test's table by name: the slot with "_data" added runs first, then the test
    // runs once for each row. Rename both together, or the test loses its rows.
    void copyAndDragGiveALongFieldWithoutExtraBreaks_data();
    void copyAndDragGiveALongFieldWithoutExtraBreaks();
    void theAccessibleTextCountsTheTextAsItReads_data();
    void theAccessibleTextCountsTheTextAsItReads();
    void editingAtTheEditorsOwnBreaksEditsTheText_data();
    void editingAtTheEditorsOwnBreaksEditsTheText();
    void typedMarksAreSavedAsTheCharactersTheyAre_data();
    void typedMarksAreSavedAsTheCharactersTheyAre();
    void theProgramsMarksKeepTheirBytes_data();
    void theProgramsMarksKeepTheirBytes();
    void aTextIsSavedInTheEncodingItIsShownIn_data();
    void aTextIsSavedInTheEncodingItIsShownIn();
    void theSaveQuestionOffersTheWholeTextAsUtf8_data();
    void theSaveQuestionOffersTheWholeTextAsUtf8();
    void findFindsAMatchAcrossTheEditorsOwnBreaks_data();
    void findFindsAMatchAcrossTheEditorsOwnBreaks();
    void everyKeyPressMovesAcrossTheEditorsOwnBreaks_data();
    void everyKeyPressMovesAcrossTheEditorsOwnBreaks();
    void clearingFreesTheTextAndItsHistory();

private:
    // Lives as long as the test object, so a file written by one row is still there for the next.
    // A test that checks for a file's absence must remove it first.
    QTemporaryDir m_dir;
    std::unique_ptr<Editor> m_editor;
};

void TestEditor::init()
{
    m_editor = std::make_unique<Editor>();
    m_editor->resize(500, 300);
    m_editor->show();
    // Emptied so that a copy that does nothing cannot pass with text left on the clipboard by the
    // row before.
    QGuiApplication::clipboard()->clear();
}

void TestEditor::cleanup() { m_editor.reset(); }

void TestEditor::copyAndDragGiveALongFieldWithoutExtraBreaks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("inSlices");
    QTest::addColumn<QString>("how");
    // 16,896 is 4 × 4,096 + 512, long enough to be broken several times, so a fault at a later
    // break shows as well as one at the first.
    const QByteArray word = longField(16896, false);
    const QByteArray words = longField(16896, true);
    QTest::newRow("a word of 16,896 letters copied with the keys") << word << false << "keys";
    QTest::newRow("a word of 16,896 letters loaded in slices and copied") << word << true << "copy";
    QTest::newRow("a field of words between two others, copied") << "a=1\r\n" + words + "\r\nb=2" << true << "copy";
    QTest::newRow("a field of words dragged") << "a=1\r\n" + words + "\r\nb=2" << false << "drag";
}

void TestEditor::copyAndDragGiveALongFieldWithoutExtraBreaks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, inSlices);
    QFETCH(QString, how);
    load(*m_editor, bytes, inSlices);
    // Guards the test's own premise. A field between two others reads as three lines, so more than
    // three blocks means that the editor added breaks; without them the comparisons below would
    // pass and show nothing.
    QVERIFY2(m_editor->document()->blockCount() > plainOf(bytes).count(QLatin1Char('\n')) + 1,
             "the long field is held in several blocks");
    m_editor->selectAll();
    QString taken;
    if (how == QLatin1String("drag")) {
        // The caller owns the object returned here, since no drag takes it over; the unique_ptr
        // frees it once the text is read.
        const std::unique_ptr<QMimeData> dragged(m_editor->createMimeDataFromSelection());
        taken = dragged->text();
    } else {
        if (how == QLatin1String("keys"))
            QTest::keySequence(m_editor.get(), QKeySequence::Copy);
        else
            m_editor->copy();
        taken = QGuiApplication::clipboard()->text();
    }
    // The lengths are compared first: a break that leaked into the copy shows as a difference in
    // the count before the long texts themselves are compared.
    QCOMPARE(taken.size(), plainOf(bytes).size());
    QCOMPARE(taken, plainOf(bytes));

    // Pasted back, from this editor or from another program, and saved: the
    // same bytes.
    m_editor->copy();
    // With everything selected the paste replaces the text; without it the text would be there
    // twice.
    m_editor->selectAll();
    m_editor->paste();
    QCOMPARE(m_editor->bytes(), bytes);
    // setText leaves plain text alone on the clipboard, so whatever else the editor's own copy put
    // there is gone and the paste has only the characters to go by.
    QGuiApplication::clipboard()->setText(taken);
    m_editor->selectAll();
    m_editor->paste();
    const QString saved = m_dir.filePath(QStringLiteral("saved.txt"));
    m_editor->saveToFile(saved);
    QCOMPARE(readFile(saved), bytes);
}

void TestEditor::theAccessibleTextCountsTheTextAsItReads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("offset");
    const QByteArray field = "a=1\r\n" + longField(16896, false) + "\r\nb=2";
    QTest::newRow("before the first break of the editor's own") << field << 100;
    QTest::newRow("right at a break of the editor's own") << field << 5 + 4096;
    // 5 + 3 × 4,096 + 17 is 12,310, with several breaks before it. An interface that counted those
    // breaks as characters would be off by one for each.
    QTest::newRow("far past several of them") << field << 5 + 3 * 4096 + 17;
    // The text reads as 4 + 16,896 + 1 + 3 = 16,904 characters, so this is offset 16,903, the
    // final "2".
    QTest::newRow("on the field after the long one") << field << int(plainOf(field).size()) - 1;
}

void TestEditor::theAccessibleTextCountsTheTextAsItReads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, offset);
    load(*m_editor, bytes, true);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(m_editor.get());
    QVERIFY(accessible);
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text);
    const QString plain = plainOf(bytes);
    // A "\r\n" counts as one character here and a break of the editor's own as none, the same
    // count that plainOf gives.
    QCOMPARE(text->characterCount(), plain.size());
    QCOMPARE(text->text(0, text->characterCount()), plain);
    QCOMPARE(accessible->text(QAccessible::Value), plain);

    text->setCursorPosition(offset);
    QCOMPARE(text->cursorPosition(), offset);
    QCOMPARE(text->text(offset, offset + 1), plain.mid(offset, 1));
    // Cut at the end of the text: for the last row, offset 16,903 + 3 would be 16,906, but the
    // text ends at 16,904, which leaves one character to select.
    const int selectionEnd = std::min(offset + 3, int(plain.size()));
    text->setSelection(0, offset, selectionEnd);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(QPair(start, end), QPair(offset, selectionEnd));

    // The insertion is given as an offset in the text as it reads, so the editor has to turn it
    // into a document position; a wrong turn puts "XY" some letters away from where the expected
    // bytes have it.
    accessible->editableTextInterface()->insertText(offset, QStringLiteral("XY"));
    QCOMPARE(m_editor->bytes(), bytesOf(QString(plain).insert(offset, QStringLiteral("XY"))));
    // Takes out exactly the two letters just put in, so the bytes must be the loaded ones again,
    // with no line break gained or lost.
    accessible->editableTextInterface()->deleteText(offset, offset + 2);
    QCOMPARE(m_editor->bytes(), bytes);
}

void TestEditor::editingAtTheEditorsOwnBreaksEditsTheText_data()
{
    // The field has no blank, so the editor's first break falls after 4,096
    // characters: the block after it starts at position 4,097.
    QTest::addColumn<QString>("edit");
    // An offset into the text as it reads, not a document position. Past the first break the
    // position is one higher: position 4,097 is offset 4,096, so Backspace there removes the
    // letter at offset 4,095.
    QTest::addColumn<int>("removedAt");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("inserted");
    QTest::newRow("Backspace at the start of a continued block deletes the letter before")
        << "backspace" << 4095 << 1 << QString();
    QTest::newRow("Delete at the end of the block before deletes the next letter")
        << "delete" << 4096 << 1 << QString();
    QTest::newRow("Enter inside a continued block is a line break") << "enter" << 4100 << 0 << "\n";
    // Removes the 4,096 letters of the second block, offsets 4,096 to 8,191, and then puts one
    // line break at offset 4,096.
    QTest::newRow("Enter in an emptied continued block is a line break") << "empty then enter" << 4096 << 4096 << "\n";
}

void TestEditor::editingAtTheEditorsOwnBreaksEditsTheText()
{
    QFETCH(QString, edit);
    QFETCH(int, removedAt);
    QFETCH(int, removed);
    QFETCH(QString, inserted);
    const QByteArray field = longField(16896, false);
    load(*m_editor, field, false);
    QTextCursor cursor = m_editor->textCursor();
    if (edit == QLatin1String("backspace")) {
        cursor.setPosition(4097);
        m_editor->setTextCursor(cursor);
        press(m_editor.get(), Qt::Key_Backspace);
    } else if (edit == QLatin1String("delete")) {
        // Position 4,096 is the end of the first block and 4,097 the start of the second. Both are
        // offset 4,096 in the text, so Delete here has to take the letter at that offset and not
        // merely join the blocks.
        cursor.setPosition(4096);
        m_editor->setTextCursor(cursor);
        press(m_editor.get(), Qt::Key_Delete);
    } else if (edit == QLatin1String("enter")) {
        // Position 4,101 less the one break before it is offset 4,100, where the table expects the
        // line break.
        cursor.setPosition(4101);
        m_editor->setTextCursor(cursor);
        press(m_editor.get(), Qt::Key_Return);
    } else {
        cursor.setPosition(4097);
        // Selects positions 4,097 to 8,193, the whole second block without the break on either
        // side, so Delete leaves that block empty for the Enter that follows.
        cursor.setPosition(4097 + 4096, QTextCursor::KeepAnchor);
        m_editor->setTextCursor(cursor);
        press(m_editor.get(), Qt::Key_Delete);
        press(m_editor.get(), Qt::Key_Return);
    }
    // The field is plain digits, so each byte is one character and the offsets of the table fit
    // this string directly. With 0 characters removed, replace() only inserts.
    QString expected = QString::fromLatin1(field);
    expected.replace(removedAt, removed, inserted);
    QCOMPARE(m_editor->bytes(), bytesOf(expected));
    // One edit can leave more than one undo step, as Delete followed by Enter may, so this goes on
    // until none is left. Loading must not be a step itself, or the loop would take the text away
    // too.
    while (m_editor->document()->isUndoAvailable())
        m_editor->undo();
    QCOMPARE(m_editor->bytes(), field);
    // Breaks brought back by undo must still be the editor's own; one that returned as a real line
    // break would add a "\n" to the copy.
    m_editor->selectAll();
    m_editor->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromLatin1(field));
}

void TestEditor::typedMarksAreSavedAsTheCharactersTheyAre_data()
{
    // The text ends with the program's mark for a lone CR; what is typed
    // right after it takes its format.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("saved");
    // The length is given because the text holds a null byte, at which a QByteArray made from the
    // bare literal would end.
    const QByteArray loaded("a\0b\r", 4);
    // Three ways in and two texts make six rows. Each way must keep the typed characters apart
    // from the program's marks, which look the same: typed U+2400 is saved as E2 90 80, the
    // program's own as the byte 00.
    for (const char *how : {"keys", "paste", "accessible"}) {
        QTest::addRow("a null mark entered by %s", how) << how << QStringLiteral("\u2400") << loaded + "\xE2\x90\x80";
        QTest::addRow("a carriage-return mark and text entered by %s", how)
            << how << QStringLiteral("x\u240Dy") << loaded + "x\xE2\x90\x8Dy";
    }
}

void TestEditor::typedMarksAreSavedAsTheCharactersTheyAre()
{
    QFETCH(QString, how);
    QFETCH(QString, typed);
    QFETCH(QByteArray, saved);
    load(*m_editor, QByteArray("a\0b\r", 4), false);
    m_editor->moveCursor(QTextCursor::End);
    if (how == QLatin1String("keys")) {
        type(m_editor.get(), typed);
    } else if (how == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(typed);
        QTest::keySequence(m_editor.get(), QKeySequence::Paste);
    } else {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(m_editor.get());
        // characterCount() is the offset just past the last character, so this adds to the end,
        // right beside the program's mark, as the other two ways do.
        accessible->editableTextInterface()->insertText(accessible->textInterface()->characterCount(), typed);
    }
    QCOMPARE(m_editor->bytes(), saved);
    // Undo takes the typing back whole, marks and all.
    m_editor->undo();
    QCOMPARE(m_editor->bytes(), QByteArray("a\0b\r", 4));
    // Redo has to restore what kind of mark each one was, not just its character; a typed mark
    // redone as the program's would be saved as a single control byte.
    m_editor->redo();
    QCOMPARE(m_editor->bytes(), saved);
}

void TestEditor::theProgramsMarksKeepTheirBytes_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QByteArray>("saved");
    const QByteArray loaded("a\0b\rc", 5);
    QTest::newRow("a mark copied and pasted in the editor") << "copy and paste" << loaded + loaded;
    QTest::newRow("a mark deleted and brought back by undo") << "delete and undo" << loaded;
    QTest::newRow("a mark cut and pasted back") << "cut and paste" << loaded;
    // The "z" goes between the null's mark and the "b". It must be saved as a letter, and the mark
    // beside it must still give its null byte, six bytes in all.
    QTest::newRow("text typed beside a mark") << "type" << QByteArray("a\0zb\rc", 6);
}

void TestEditor::theProgramsMarksKeepTheirBytes()
{
    QFETCH(QString, edit);
    QFETCH(QByteArray, saved);
    load(*m_editor, QByteArray("a\0b\rc", 5), false);
    QWidget *editor = m_editor.get();
    if (edit == QLatin1String("copy and paste")) {
        m_editor->selectAll();
        QTest::keySequence(editor, QKeySequence::Copy);
        // Moving to the end drops the selection, so the paste adds a second copy instead of
        // replacing the first.
        m_editor->moveCursor(QTextCursor::End);
        QTest::keySequence(editor, QKeySequence::Paste);
    } else if (edit == QLatin1String("delete and undo")) {
        m_editor->selectAll();
        press(editor, Qt::Key_Delete);
        QTest::keySequence(editor, QKeySequence::Undo);
    } else if (edit == QLatin1String("cut and paste")) {
        m_editor->selectAll();
        QTest::keySequence(editor, QKeySequence::Cut);
        // Shows that the cut took everything, so the bytes compared at the end can have come only
        // from the clipboard.
        QCOMPARE(m_editor->bytes(), QByteArray());
        QTest::keySequence(editor, QKeySequence::Paste);
    } else {
        m_editor->moveCursor(QTextCursor::Start);
        m_editor->moveCursor(QTextCursor::Right);
        // The first move passes the "a" and the second the mark for the null, which is one
        // character in the editor, leaving the caret before the "b".
        m_editor->moveCursor(QTextCursor::Right);
        type(editor, QStringLiteral("z"));
    }
    QCOMPARE(m_editor->bytes(), saved);
}

void TestEditor::aTextIsSavedInTheEncodingItIsShownIn_data()
{
    QTest::addColumn<QString>("typed");
    // Empty when the encoding holds the whole text; otherwise the character it lacks, and the
    // "saved" column stays empty since no file may be written.
    QTest::addColumn<QString>("outside");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QByteArray>("asUtf8");
    const QByteArray utf8Start("\xC3\xA9t\xC3\xA9");
    // In Windows-1252 these two letters are the single bytes E4 and 80, while in UTF-8 they take
    // two and three bytes. The euro sign shows that the 80 to 9F range is Windows-1252's and not
    // Latin-1's.
    QTest::newRow("letters Windows-1252 holds stay Windows-1252")
        << QStringLiteral(" \u00E4\u20AC") << QString() << QByteArray("\xE9t\xE9 \xE4\x80")
        << utf8Start + " \xC3\xA4\xE2\x82\xAC";
    QTest::newRow("a letter it lacks is refused, never mixed in")
        << QStringLiteral(" \u00E4\u03A9\u20AC") << QStringLiteral("\u03A9") << QByteArray()
        << utf8Start + " \xC3\xA4\xCE\xA9\xE2\x82\xAC";
    QTest::newRow("a typed mark is a character it lacks")
        << QStringLiteral("\u2400") << QStringLiteral("\u2400") << QByteArray() << utf8Start + "\xE2\x90\x80";
    // Beyond the BMP a QString holds two code units for one character, so the character reported
    // must be the whole pair and not half of it.
    QTest::newRow("a character outside the BMP") << QStringLiteral("\U0001F600") << QStringLiteral("\U0001F600")
                                                 << QByteArray() << utf8Start + "\xF0\x9F\x98\x80";
}

void TestEditor::aTextIsSavedInTheEncodingItIsShownIn()
{
    QFETCH(QString, typed);
    QFETCH(QString, outside);
    QFETCH(QByteArray, saved);
    QFETCH(QByteArray, asUtf8);
    load(*m_editor, "\xE9t\xE9", false);
    // The bytes are not valid UTF-8, as E9 would need continuation bytes after it and a "t"
    // follows. The rest of the test relies on this starting encoding.
    QCOMPARE(m_editor->encoding(), Encoding::Windows1252);
    m_editor->moveCursor(QTextCursor::End);
    type(m_editor.get(), typed);
    QCOMPARE(m_editor->characterOutsideEncoding(), outside);
    QCOMPARE(m_editor->fitsEncoding(), outside.isEmpty());

    const QString path = m_dir.filePath(QStringLiteral("saved.txt"));
    // An earlier row may have left this file in the shared directory, and the check that a refused
    // save creates nothing would then fail.
    QFile::remove(path);
    if (outside.isEmpty()) {
        m_editor->saveToFile(path);
        QCOMPARE(readFile(path), saved);
        QCOMPARE(m_editor->bytes(), saved);
    } else {
        // The refusal has to come before the file is created, so that a text that does not fit
        // leaves nothing behind.
        QVERIFY_THROWS_EXCEPTION(FileCreateError, m_editor->saveToFile(path));
        QVERIFY(!QFile::exists(path));
        // The program's own reads (decoding again, printing) take the whole
        // text as UTF-8, which shows what the editor shows, but for typed
        // marks: UTF-8 that holds them is shown byte for byte.
        QCOMPARE(m_editor->bytes(), asUtf8);
        // With a typed mark the bytes decode to something other than what the editor shows, so
        // that row is left out of this comparison.
        if (outside != QStringView(u"\u2400"))
            QCOMPARE(textcodec::toDisplay(m_editor->bytes(), textcodec::detect(m_editor->bytes())),
                     m_editor->toPlainText());
    }
    // A save in a named encoding also moves the editor to it: the checks below expect UTF-8 from
    // then on, in which every text typed here fits.
    m_editor->saveToFile(path, Encoding::Utf8);
    QCOMPARE(readFile(path), asUtf8);
    QCOMPARE(m_editor->encoding(), Encoding::Utf8);
    QVERIFY(m_editor->fitsEncoding());
}

void TestEditor::theSaveQuestionOffersTheWholeTextAsUtf8_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("chosen");
    // Stands for an empty optional, which means that no encoding was chosen and nothing is to be
    // saved.
    const int none = -1;
    QTest::newRow("Yes saves the whole text as UTF-8")
        << QStringLiteral("\u03A9") << int(QMessageBox::Yes) << int(Encoding::Utf8);
    QTest::newRow("No saves nothing") << QStringLiteral("\u03A9") << int(QMessageBox::No) << none;
    QTest::newRow("a text that fits is saved as it is shown, without a question")
        << QStringLiteral("\u20AC") << int(QMessageBox::NoButton) << int(Encoding::Windows1252);
}

void TestEditor::theSaveQuestionOffersTheWholeTextAsUtf8()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(int, chosen);
    load(*m_editor, "caf\xE9", false);
    m_editor->moveCursor(QTextCursor::End);
    type(m_editor.get(), typed);
    std::optional<Encoding> encoding;
    // No reply is prepared for this row, since the text fits and choose() has to return without a
    // question.
    if (answer == QMessageBox::NoButton) {
        encoding = saveencoding::choose(m_editor.get(), *m_editor);
    } else {
        // Set up before choose() is called, because choose() can return its result only after the
        // question has been answered.
        testsupport::ModalAnswer reply(
            [answer](QWidget *w) {
                qobject_cast<QMessageBox *>(w)->button(QMessageBox::StandardButton(answer))->click();
            },
            "QMessageBox");
        encoding = saveencoding::choose(m_editor.get(), *m_editor);
        QVERIFY(reply.answered());
        QVERIFY2(reply.seenText().contains(QStringLiteral("Windows-1252")), qPrintable(reply.seenText()));
        // The question must name the character that does not fit as well as the encoding, so that
        // the user can see what is at stake.
        QVERIFY2(reply.seenText().contains(typed), qPrintable(reply.seenText()));
        QVERIFY(reply.seenText().contains(QStringLiteral("Save the whole text as UTF-8?")));
    }
    QCOMPARE(encoding ? int(*encoding) : -1, chosen);
}

void TestEditor::findFindsAMatchAcrossTheEditorsOwnBreaks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("inSlices");
    // Together with "length" this places the match around the join: 3 of 7 puts three characters
    // before it and four after, 6 of 7 leaves just one after it.
    QTest::addColumn<int>("before"); // characters of the match before the join
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<bool>("otherCase");
    const QByteArray field = "a=" + longField(4998, false);
    QTest::newRow("a 5,000-character field, forwards") << field << false << 3 << 7 << false << false;
    QTest::newRow("backwards") << field << false << 3 << 7 << true << false;
    QTest::newRow("loaded in slices, from the join's last character") << field << true << 1 << 6 << false << false;
    QTest::newRow("backwards, the join's first character") << field << true << 6 << 7 << true << false;
    // The letters start at offset 2 + 4,090 = 4,092. With the join at 4,096, four characters
    // before it and six in all give "AbCdEf", split as "AbCd" and "Ef". Digits alone could not
    // show a difference of case.
    const QByteArray letters = "a=" + longField(4090, false) + "AbCdEfGhIj" + longField(900, false);
    QTest::newRow("in another case") << letters << false << 4 << 6 << true << true;
    const QByteArray words = "a=1\r\n" + longField(9000, true) + "\r\nb=2";
    // Each number and its blank take six characters, so any 11 characters in a row hold at least
    // one whole number, which tells the match from its neighbours.
    QTest::newRow("a field of words") << words << true << 5 << 11 << false << false;
    QTest::newRow("a field of words, backwards") << words << true << 5 << 11 << true << false;
}

void TestEditor::findFindsAMatchAcrossTheEditorsOwnBreaks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, inSlices);
    QFETCH(int, before);
    QFETCH(int, length);
    QFETCH(bool, backward);
    QFETCH(bool, otherCase);
    load(*m_editor, bytes, inSlices);
    const int join = firstJoin(*m_editor);
    QVERIFY2(join > 0, "the editor no longer splits long paragraphs: this test has nothing to show");
    // shownText leaves out the editor's own breaks, so a needle cut from it runs straight across
    // the join, as a user would type it.
    const QString text = editortext::shownText(*m_editor->document(), 0, m_editor->document()->characterCount());
    const QString needle = text.mid(join - before, length);
    // The text is made so that the needle is found there only.
    QCOMPARE(text.count(needle), 1);

    QTextCursor from(m_editor->document());
    // A backward search goes from the caret towards the start, so it has to begin at the end to
    // have the whole text before it.
    from.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    m_editor->setTextCursor(from);
    QTextDocument::FindFlags flags;
    if (backward)
        flags |= QTextDocument::FindBackward;
    if (!otherCase)
        flags |= QTextDocument::FindCaseSensitively;
    if (otherCase) {
        // Matching the case finds nothing; not matching it finds the place.
        m_editor->setTextCursor(from);
        QVERIFY(!m_editor->find(needle.toLower(), flags | QTextDocument::FindCaseSensitively));
        // Puts the caret back at the start of the search, so the search that counts does not
        // depend on where the failed one left it.
        m_editor->setTextCursor(from);
    }
    QVERIFY(m_editor->find(otherCase ? needle.toLower() : needle, flags));
    QCOMPARE(selectedText(*m_editor), needle);
    const QTextCursor found = m_editor->textCursor();
    // selectionStart() is the lower end whichever way the search went, so one expected offset
    // serves both directions. In the row with letters it is 4,096 − 4 = 4,092.
    QCOMPARE(m_editor->offsets().offsetOf(found.selectionStart()), join - before);
    // Found once: the next search in the same direction finds nothing more.
    QVERIFY(!m_editor->find(needle, flags));
}

void TestEditor::everyKeyPressMovesAcrossTheEditorsOwnBreaks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("inSlices");
    const QByteArray field = "a=" + longField(4998, false);
    QTest::newRow("a 5,000-character field") << field << false;
    QTest::newRow("a 20,000-character field") << "a=" + longField(19998, false) << false;
    QTest::newRow("a field of words loaded in slices") << "a=1\r\n" + longField(9000, true) + "\r\nb=2" << true;
}

void TestEditor::everyKeyPressMovesAcrossTheEditorsOwnBreaks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, inSlices);
    load(*m_editor, bytes, inSlices);
    const int join = firstJoin(*m_editor);
    QVERIFY(join > 0);
    const QString text = editortext::shownText(*m_editor->document(), 0, m_editor->document()->characterCount());
    const auto caretAt = [&](int offset) {
        QTextCursor cursor(m_editor->document());
        // Callers count in offsets of the text as it reads, which must become positions before a
        // cursor can use them; past a join the two differ.
        cursor.setPosition(m_editor->offsets().positionOf(offset));
        m_editor->setTextCursor(cursor);
    };
    // The two sides of a join, such as positions 4,096 and 4,097, are the same offset. A key press
    // that merely steps over the break therefore leaves this value unchanged and fails the step.
    const auto caretOffset = [&] { return m_editor->offsets().offsetOf(m_editor->textCursor().position()); };

    // Right and Left step one character each, across the join too.
    caretAt(join - 2);
    // The caret goes through join − 1, join, join + 1 and join + 2, so presses that arrive at the
    // join and leave it are both checked.
    for (int step = 1; step <= 4; ++step) {
        press(m_editor.get(), Qt::Key_Right);
        QCOMPARE(caretOffset(), join - 2 + step);
    }
    for (int step = 1; step <= 4; ++step) {
        press(m_editor.get(), Qt::Key_Left);
        QCOMPARE(caretOffset(), join + 2 - step);
    }
    // Shift+Right selects one more character with every press; the
    // selection copies as the text reads.
    caretAt(join - 3);
    for (int step = 1; step <= 6; ++step) {
        press(m_editor.get(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(selectedText(*m_editor), text.mid(join - 3, step));
    }
    // Six presses from join − 3 have selected up to join + 3, three characters on each side, so
    // the copy would show a break that leaked in between them.
    m_editor->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), text.mid(join - 3, 6));
    // Shift+Left gives them back one at a time, and goes on backwards.
    for (int step = 1; step <= 9; ++step) {
        press(m_editor.get(), Qt::Key_Left, Qt::ShiftModifier);
        // The anchor stays at join − 3 while the caret goes back. After press 1 the caret is at
        // join + 2, after press 6 it meets the anchor and nothing is selected, and after press 9
        // it is at join − 6 with three characters selected before the anchor.
        const int end = join + 3 - step;
        QCOMPARE(selectedText(*m_editor),
                 end >= join - 3 ? text.mid(join - 3, end - join + 3) : text.mid(end, join - 3 - end));
    }

    // Moves by words stop where they would in the same text held as one
    // paragraph: never inside a word at a join, and never twice in a place.
    QPlainTextEdit whole;
    whole.resize(m_editor->size());
    whole.setPlainText(text);
    const auto wholeAt = [&](int offset) {
        QTextCursor cursor(whole.document());
        // The plain widget has no breaks of its own, so its positions are the offsets of the text
        // and need no conversion.
        cursor.setPosition(offset);
        whole.setTextCursor(cursor);
    };
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
        // Starts 20 characters short of the join on the side the key moves away from. In the field
        // of words that is passed within five moves, and the others of the 12 check the words
        // beyond it.
        const int from = key == Qt::Key_Right ? join - 20 : join + 20;
        caretAt(from);
        wholeAt(from);
        for (int step = 0; step < 12; ++step) {
            press(m_editor.get(), key, Qt::ControlModifier);
            press(&whole, key, Qt::ControlModifier);
            QCOMPARE(caretOffset(), whole.textCursor().position());
        }
    }
}

void TestEditor::clearingFreesTheTextAndItsHistory()
{
    load(*m_editor, "a=1\r\n" + longField(300000, true), true);
    QTextCursor cursor(m_editor->document());
    cursor.setPosition(100);
    m_editor->insertAsUser(cursor, QStringLiteral("typed"));
    QVERIFY(m_editor->document()->isUndoAvailable());
    // A QPointer becomes null when its object is deleted, which tells a document that was thrown
    // away from one that was only emptied.
    const QPointer<QTextDocument> old = m_editor->document();
    m_editor->clearText();
    // The document that held the text and its undo history is gone.
    QVERIFY(old.isNull());
    QVERIFY(m_editor->document()->isEmpty());
    QVERIFY(!m_editor->document()->isUndoAvailable());
    QVERIFY(!m_editor->document()->isModified());
    QCOMPARE(m_editor->bytes(), QByteArray());
    // The box goes on as before: typing, undo, and the text's reads.
    type(m_editor.get(), QStringLiteral("new"));
    QCOMPARE(m_editor->bytes(), QByteArray("new"));
    // Only the new typing can be undone; if the old history had survived, the undo could bring
    // back some of the cleared text.
    m_editor->undo();
    QCOMPARE(m_editor->bytes(), QByteArray());
}

FORMWREN_TEST_MAIN(TestEditor)
#include "tst_editor.moc"
