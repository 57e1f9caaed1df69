/*
 * Checks how form files and messages reach the editor: cut into slices, put in from the event
 * loop, cancelled, or refused when over the limits. The first tests work on DisplaySlices alone
 * and compare the joined slices with the text decoded in one go. The later ones open files through
 * Form1 and watch the editor's loadBegan, loadProgress and loadEnded signals. What they compare is
 * the shared state that a load touches: the editor's bytes, the global RawText, the document state
 * and which commands are enabled. Long loads advance only while the event loop runs, so those
 * tests wait with QTRY macros and set up spies and answers to dialogs beforehand.
 */
#include "Application.h"
#include "ByteTextEdit.h"
#include "DecodeFormData.h"
#include "DisplaySlices.h"
#include "Globals.h"
#include "JustOne.h"
#include "MailFixtures.h"
#include "ShownLimits.h"
#include "StatusLine.h"
#include "TestFiles.h"
#include "TestProgram.h"
#include "TestSupport.h"
#include "Unit1.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <optional>

namespace {

// The expected text, decoded in one call. Sizes are passed both ways, so NUL bytes in the data do
// not cut it short.
QByteArray decoded(const QByteArray &formData)
{
    const std::string text = DecodeFormData(std::string_view(formData.constData(), size_t(formData.size())));
    return QByteArray(text.data(), qsizetype(text.size()));
}

// A form file of many fields, with escapes, blanks, UTF-8 and a long field,
// big enough to go into the editor in many slices.
QByteArray largeFormData()
{
    QByteArray data;
    // Runs until 3 MiB are reached, at about 40 bytes a field, which makes roughly 75,000 fields.
    // %26 decodes to an ampersand that belongs to the value and must not end the field.
    for (int i = 0; data.size() < (3 << 20); ++i) {
        data += "field" + QByteArray::number(i) + "=J%C3%BCrgen+M%c3%bcller%26Co&";
        // Every 5000th field, beginning with the first, is followed by a value of over 9000
        // characters, for the long paragraphs that the editor splits into several blocks.
        if (i % 5000 == 0)
            data += "long=" + QByteArray(9000, 'x') + "+y&";
    }
    return data + "last=1\r\n";
}

// The paragraphs of `document`: its blocks, less those that continue a long
// paragraph.
qsizetype paragraphs(const QTextDocument &document)
{
    // A long paragraph held in three blocks adds 1, 0 and 0, as only the later ones carry
    // kContinuation. blockCount() would count all three.
    qsizetype count = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        count += block.charFormat().boolProperty(editortext::kContinuation) ? 0 : 1;
    return count;
}

// The ways a file reaches the window.
enum class Way { OpenPostdata, OpenTxt, Drop, HandOver };

// The reasons the window gives for a file over its limits.
const QString kTooLargeForm = QStringLiteral(
    "it is larger than 256 MiB, the limit for a file shown in the window; formwren-decode decodes files of any size");
// The reasons for a message leave out the hint at formwren-decode that those for form data end
// with.
const QString kTooLargeMessage = QStringLiteral("it is larger than 256 MiB, the limit for a file shown in the window");
const QString kTooManyLinesForm = QStringLiteral(
    "its decoded text has more than 2,000,000 lines, the limit for a text shown in the window; "
    "formwren-decode decodes files of any size");
const QString kTooManyLinesMessage = QStringLiteral(
    "it has more than 2,000,000 lines, the limit for a text shown in the window");

} // namespace

// QTest keeps the values of a row as meta types, so an enum used as a column has to be declared,
// and that at global scope.
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(DisplaySlices::Source)

// Long texts go into the editor slice by slice from the event loop; the
// result is what showing the text at once would give.
class TestLoading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void slicesPutTogetherAreTheWholeText_data();
    void slicesPutTogetherAreTheWholeText();
    void aSliceEndsCloseToTheWantedSize_data();
    void aSliceEndsCloseToTheWantedSize();
    void aLongFileEndsUpExactlyAsTheWholeText();
    void cancellingPutsEverythingBack();
    void commandsWaitWhileTheTextGoesIn();
    void noPartOfALoadIsShownWhileSaveIsOffered_data();
    void noPartOfALoadIsShownWhileSaveIsOffered();
    void aFileOverTheLimitsIsRefusedAndChangesNothing_data();
    void aFileOverTheLimitsIsRefusedAndChangesNothing();
    void aFileOfExactlyTheSizeLimitIsRead_data();
    void aFileOfExactlyTheSizeLimitIsRead();
    void theLineLimitCountsTheLinesTheEditorShows_data();
    void theLineLimitCountsTheLinesTheEditorShows();
    void anEmptyFileIsSaidToBeEmptyInTheStatusLine_data();
    void anEmptyFileIsSaidToBeEmptyInTheStatusLine();

private:
    // One folder for all tests of the class; several write large.att in it anew before they open
    // it.
    QTemporaryDir m_dir;
    testsupport::ProgramState m_program;
};

// Each test starts the program afresh, as Form1, its editor and RawText are globals that the tests
// change.
void TestLoading::init() { m_program.start(); }

void TestLoading::cleanup() { m_program.end(); }

void TestLoading::slicesPutTogetherAreTheWholeText_data()
{
    // With formData true the source is decoded first and the slices must give the decoded text;
    // with false they must give the source bytes as they are.
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("formData");
    QTest::newRow("escapes at every offset") << QByteArray("a=%41%42+%43&b=%4&c=%&d=%%41%e2%82%ac&%0D%0A&x") << true;
    QTest::newRow("a CR escape before a line break") << QByteArray("a=%0D\r\nb=%0D&c=1") << true;
    // Sequences of two, three and four bytes, so that a cut can fall after any byte within each of
    // them.
    QTest::newRow("UTF-8 sequences of every length")
        << QByteArray("\xC3\xBC \xE2\x82\xAC \xF0\x9F\x98\x80 end") << false;
    // E2 82 lacks its third byte. Because of this one place the valid C3 BC at the end must be
    // shown as Windows-1252 too, in whatever slice it falls.
    QTest::newRow("a broken sequence makes it Windows-1252") << QByteArray("ok \xE2\x82 then \xC3\xBC") << false;
    QTest::newRow("an escaped broken sequence at the end") << QByteArray("a=%C3%BC%E2%82") << true;
    // %E2%80%A8 is valid UTF-8 for U+2028, the line separator. The escaped source is plain ASCII,
    // so the encoding can only be told from the decoded bytes.
    QTest::newRow("a mark character makes it Windows-1252") << QByteArray("a%E2%80%A8b%00c") << true;
    QTest::newRow("line breaks of a message") << QByteArray("one\r\ntwo\r\n\r\nthree\r") << false;
    QTest::newRow("a run of percent signs around escapes") << QByteArray("%%%%%41%%%4%%%e2%82%ac%%%") << true;
    QTest::newRow("escapes with one digit and none") << QByteArray("%4%%4g%g4%%%A%%%") << true;
}

void TestLoading::aSliceEndsCloseToTheWantedSize_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::newRow("percent signs only") << QByteArray(64 << 10, '%');
    // Three source bytes give one byte of text here, so the sizes before and after decoding differ
    // the most.
    QTest::newRow("escapes only") << QByteArray("%41").repeated(20000);
    QTest::newRow("a percent sign before every escape") << QByteArray("%%41").repeated(20000);
    // Each percent sign and digit is followed by another percent sign, so no escape is ever
    // complete.
    QTest::newRow("escapes with one digit") << QByteArray("%4").repeated(30000);
    QTest::newRow("line breaks only") << QByteArray("\r\n").repeated(30000);
}

void TestLoading::aSliceEndsCloseToTheWantedSize()
{
    // However the source runs, a slice takes at most the two bytes that
    // finish an escape or a line break beyond what was wanted, so a long run
    // never becomes one slice that blocks the window.
    QFETCH(QByteArray, source);
    // The smallest sizes are shorter than one escape, the largest is many times longer.
    for (qsizetype wanted : {1, 2, 3, 1000, 4096}) {
        DisplaySlices slices(source, DisplaySlices::Source::FormData);
        QByteArray joined;
        while (!slices.atEnd()) {
            // Positions count source bytes, not decoded ones. With 1 byte wanted, "%41" moves the
            // position by 3, which is just the 1 + 2 allowed.
            const qsizetype before = slices.position();
            joined += slices.nextBytes(wanted);
            QVERIFY2(
                slices.position() - before <= wanted + 2,
                qPrintable(QStringLiteral("slice at %1 took %2 bytes").arg(before).arg(slices.position() - before)));
        }
        // Keeping to the size is not enough: the cuts must not change the text either.
        QCOMPARE(joined, decoded(source));
    }
}

void TestLoading::slicesPutTogetherAreTheWholeText()
{
    QFETCH(QByteArray, source);
    QFETCH(bool, formData);
    const QByteArray whole = formData ? decoded(source) : source;
    // The lines counted are the paragraphs the editor shows.
    ByteTextEdit shownAtOnce;
    // The reference is a second editor given the whole text at once; its paragraphs are what
    // lines() has to predict from the source alone.
    shownAtOnce.setBytes(whole);
    QCOMPARE(DisplaySlices(source, formData ? DisplaySlices::Source::FormData : DisplaySlices::Source::Message).lines(),
             paragraphs(*shownAtOnce.document()));
    // Trying every size up to the whole source moves the cuts through all offsets; the last round
    // takes everything in one slice.
    for (qsizetype wanted = 1; wanted <= source.size(); ++wanted) {
        DisplaySlices slices(source, formData ? DisplaySlices::Source::FormData : DisplaySlices::Source::Message);
        // Asked before the first slice is taken: the encoding must already be that of the whole
        // text, as a broken sequence near the end changes how the beginning is shown.
        QCOMPARE(slices.encoding(), textcodec::detect(whole));
        QByteArray joined;
        QString shown;
        while (!slices.atEnd()) {
            const QByteArray bytes = slices.nextBytes(wanted);
            joined += bytes;
            // Each slice is converted on its own, with nothing carried over. This gives the right
            // characters only if no slice ends inside a UTF-8 sequence.
            shown += textcodec::toDisplay(bytes, slices.encoding());
        }
        QCOMPARE(joined, whole);
        QCOMPARE(shown, textcodec::toDisplay(whole, textcodec::detect(whole)));
    }
}

void TestLoading::aLongFileEndsUpExactlyAsTheWholeText()
{
    const QByteArray source = largeFormData();
    const QString path = m_dir.filePath(QStringLiteral("large.att"));
    testsupport::writeBytes(path, source);
    Form1->show();
    // The spies are set up before the file is opened, as signals may be sent before openAndDecode
    // returns.
    QSignalSpy progress(Form1->RichEdit1, &ByteTextEdit::loadProgress);
    QSignalSpy ended(Form1->RichEdit1, &ByteTextEdit::loadEnded);
    Form1->openAndDecode(path);
    QVERIFY2(Form1->RichEdit1->isLoading(), "a file of many slices goes in from the event loop");
    // The beginning of the text is there at once, before the event loop has run again.
    QVERIFY(!Form1->RichEdit1->toPlainText().isEmpty());
    // The wait runs the event loop, and that is what puts in the remaining slices.
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    QCOMPARE(ended.constFirst().constFirst().toBool(), true);
    QVERIFY(progress.count() > 2);

    QCOMPARE(Form1->RichEdit1->bytes(), decoded(source));
    // RawText keeps the file as it was read, escapes included, while the editor holds the decoded
    // text.
    QCOMPARE(RawText, source);
    QVERIFY(!Form1->RichEdit1->document()->isModified());
    // Putting in the slices must leave no undo steps, or Undo would take a piece of the file out
    // again. The typed word below shows that undo works again after the load.
    QVERIFY(!Form1->RichEdit1->document()->isUndoAvailable());
    QVERIFY(!Form1->RichEdit1->isReadOnly());
    // The same text set at once gives the same blocks.
    ByteTextEdit atOnce;
    atOnce.setBytes(decoded(source));
    // This count includes the blocks that continue a long paragraph, so long paragraphs must be
    // split at the same places whether or not a slice ended inside them.
    QCOMPARE(Form1->RichEdit1->document()->blockCount(), atOnce.document()->blockCount());
    Form1->RichEdit1->insertPlainText(QStringLiteral("typed"));
    QVERIFY(Form1->RichEdit1->document()->isUndoAvailable());
}

void TestLoading::cancellingPutsEverythingBack()
{
    const QString path = m_dir.filePath(QStringLiteral("large.att"));
    testsupport::writeBytes(path, largeFormData());
    Form1->show();
    Form1->RichEdit1->setBytes("before");
    Form1->RichEdit1->moveCursor(QTextCursor::End);
    // Typing marks the document as modified and adds one undo step; both have to survive the load
    // that is cancelled.
    Form1->RichEdit1->insertPlainText(QStringLiteral(" typed"));
    RawText = "raw before";

    QSignalSpy progress(Form1->RichEdit1, &ByteTextEdit::loadProgress);
    Form1->openAndDecode(path);
    // After two reports part of the file is in the editor, so the cancel has something to take
    // back.
    QTRY_VERIFY(progress.count() >= 2);
    QVERIFY(Form1->RichEdit1->isLoading());
    // The progress shows after half a second; its Cancel ends the load.
    auto *dialog = Form1->findChild<QProgressDialog *>(QStringLiteral("LoadProgress"));
    QVERIFY(dialog);
    QPushButton *cancel = dialog->findChild<QPushButton *>();
    QVERIFY(cancel);
    cancel->click();
    // Checked straight after the click, without waiting: the cancel ends the load before click()
    // returns.
    QVERIFY(!Form1->RichEdit1->isLoading());
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("before typed"));
    QVERIFY(Form1->RichEdit1->document()->isModified());
    QCOMPARE(RawText, QByteArray("raw before"));
    QVERIFY(!Form1->RichEdit1->isReadOnly());
    QVERIFY(Form1->Button2->isEnabled());
    // One undo removes " typed", so it is the earlier history that came back and not only the
    // earlier text.
    Form1->RichEdit1->undo();
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("before"));
}

void TestLoading::commandsWaitWhileTheTextGoesIn()
{
    const QByteArray source = largeFormData();
    const QString path = m_dir.filePath(QStringLiteral("large.att"));
    testsupport::writeBytes(path, source);
    const QString handed = m_dir.filePath(QStringLiteral("handed.att"));
    testsupport::writeBytes(handed, "handed=over");
    Form1->show();
    // With the start-up work over, commands found off below are off because of the load.
    QTRY_VERIFY(Form1->startupWorkDone());
    QSignalSpy ended(Form1->RichEdit1, &ByteTextEdit::loadEnded);
    Form1->openAndDecode(path);
    QTRY_VERIFY(Form1->findChild<QProgressDialog *>(QStringLiteral("LoadProgress")));

    // Nothing that needs the whole text can run: the commands are off, and a
    // later start's file waits for the load to end.
    for (QAction *action : {Form1->load1, Form1->saveastxt1, Form1->print1, Form1->Clear1, Form1->Clearallp1})
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    for (QPushButton *button : {Form1->BitBtn1, Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4})
        QVERIFY2(!button->isEnabled(), qPrintable(button->text()));
    QVERIFY(Form1->RichEdit1->isReadOnly());
    // Sends the signal that a later start would cause, in the middle of the load. The file must be
    // neither lost nor opened over the half-loaded text.
    Q_EMIT Form1->XJustOne1->activationRequested(handed, {});
    // At least one and not exactly one, as the handed-over file may already have been loaded and
    // ended in the same wait.
    QTRY_VERIFY_WITH_TIMEOUT(ended.count() >= 1, 60000);
    // The first end is that of the long file, and true says it went in whole instead of being
    // broken off for the next one.
    QCOMPARE(ended.constFirst().constFirst().toBool(), true);
    QTRY_COMPARE(Form1->RichEdit1->bytes(), QByteArray("handed=over"));
    QCOMPARE(RawText, QByteArray("handed=over"));
    QVERIFY(Form1->Button2->isEnabled());
    QVERIFY(Form1->saveastxt1->isEnabled());
}

void TestLoading::noPartOfALoadIsShownWhileSaveIsOffered_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("a load that completes") << false;
    QTest::newRow("a load that is cancelled") << true;
}

void TestLoading::noPartOfALoadIsShownWhileSaveIsOffered()
{
    QFETCH(bool, cancel);
    const QByteArray source = largeFormData();
    const QString path = m_dir.filePath(QStringLiteral("large.att"));
    testsupport::writeBytes(path, source);
    Form1->show();
    QTRY_VERIFY(Form1->startupWorkDone());
    Form1->RichEdit1->setBytes("before=1");
    RawText = "before=1";

    // Every time the editor's text changes while a load is under way, and
    // the moment the load begins, before any of it is shown: the document
    // says it loads, and Save, Print, Clear and the open commands are off.
    int seen = 0;
    // Finds are collected here and judged at the end: a QVERIFY inside the lambdas would leave
    // only the lambda, and the test would go on.
    QStringList offered;
    const auto check = [&] {
        // The text also changes when no load is under way, for instance when the old text comes
        // back; those changes do not count.
        if (!Form1->RichEdit1->isLoading())
            return;
        ++seen;
        if (!Form1->documentState().isLoading())
            offered.append(QStringLiteral("the document said it was not loading"));
        for (QAction *action : {Form1->load1, Form1->loadtxt1, Form1->saveastxt1, Form1->print1, Form1->Clear1})
            if (action->isEnabled())
                offered.append(action->text());
        for (QPushButton *button : {Form1->BitBtn1, Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4})
            if (button->isEnabled())
                offered.append(button->text());
    };
    // A check of its own, as check() runs only when the text changes: the document state has to be
    // set before the editor reports that the load began.
    QMetaObject::Connection began = connect(Form1->RichEdit1, &ByteTextEdit::loadBegan, this, [&] {
        if (!Form1->documentState().isLoading())
            offered.append(QStringLiteral("a load began before the document knew"));
    });
    QMetaObject::Connection changed = connect(Form1->RichEdit1, &QPlainTextEdit::textChanged, this, check);
    QSignalSpy ended(Form1->RichEdit1, &ByteTextEdit::loadEnded);
    Form1->openAndDecode(path);
    check();
    QVERIFY(Form1->RichEdit1->isLoading());
    if (cancel) {
        QTRY_VERIFY(Form1->findChild<QProgressDialog *>(QStringLiteral("LoadProgress")));
        Form1->findChild<QProgressDialog *>(QStringLiteral("LoadProgress"))->findChild<QPushButton *>()->click();
    }
    QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 1, 60000);
    // The lambdas refer to locals of this function while their context object, the test, lives on,
    // so they are taken off once the load has ended.
    disconnect(began);
    disconnect(changed);
    // The direct call adds at most 1, so a higher count proves that the text changed during the
    // load and was checked then.
    QVERIFY(seen > 1);
    QVERIFY2(offered.isEmpty(), qPrintable(offered.join(QStringLiteral(", "))));

    // Once it ends, the commands are back, and RawText is the whole text or,
    // after a cancel, what it was.
    QVERIFY(!Form1->documentState().isLoading());
    QVERIFY(Form1->Button2->isEnabled());
    QVERIFY(Form1->saveastxt1->isEnabled());
    QVERIFY(!Form1->findChild<QProgressDialog *>(QStringLiteral("LoadProgress")));
    QCOMPARE(RawText, cancel ? QByteArray("before=1") : source);
    QCOMPARE(Form1->RichEdit1->bytes(), cancel ? QByteArray("before=1") : decoded(source));
}

void TestLoading::aFileOverTheLimitsIsRefusedAndChangesNothing_data()
{
    // Rows over the size limit give a short content and a size to grow it to. Rows over the line
    // limit have size 0, which leaves the file as written.
    QTest::addColumn<Way>("way");
    QTest::addColumn<QByteArray>("content");
    // The file is made this long with a hole of NUL bytes, which takes no disk room.
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("reason");
    // What the window says about the file, with %1 for its name and %2 for the reason.
    QTest::addColumn<QString>("message");
    const QString cannotOpen = QStringLiteral("Cannot open file %1 (%2)");
    const qint64 overLimit = shownlimits::kMaxFileBytes + 1;
    // Fields are separated by ampersands and each goes on its own line, so 2,000,000 of them make
    // 2,000,001 lines, one over the limit, in a file of only 2 MB.
    const QByteArray amps = QByteArray(2'000'000, '&');
    QTest::newRow("a form file one byte over 256 MiB, opened")
        << Way::OpenPostdata << QByteArray("a=1") << overLimit << kTooLargeForm << cannotOpen;
    QTest::newRow("a gigabyte of NUL bytes, handed over by a later start")
        << Way::HandOver << QByteArray() << (qint64(1) << 30) << kTooLargeForm << cannotOpen;
    QTest::newRow("a gigabyte of NUL bytes, dropped")
        << Way::Drop << QByteArray() << (qint64(1) << 30) << kTooLargeForm << cannotOpen;
    QTest::newRow("a message one byte over 256 MiB, opened as .txt")
        << Way::OpenTxt << QByteArray("note") << overLimit << kTooLargeMessage << cannotOpen;
    QTest::newRow("form data of 2,000,001 lines, opened")
        << Way::OpenPostdata << amps << qint64(0) << kTooManyLinesForm << cannotOpen;
    QTest::newRow("form data of 2,000,001 lines, handed over")
        << Way::HandOver << amps << qint64(0) << kTooManyLinesForm << cannotOpen;
    QTest::newRow("form data of 2,000,001 lines, dropped")
        << Way::Drop << amps << qint64(0) << kTooManyLinesForm << cannotOpen;
    QTest::newRow("a message of 2,000,001 lines, opened as .txt")
        << Way::OpenTxt << QByteArray("\r\n").repeated(2'000'000) << qint64(0) << kTooManyLinesMessage << cannotOpen;
    // The limit is applied to the form inside the mail. The reason is the same as for a form file,
    // but the message speaks of a mail.
    QTest::newRow("a mail whose form has 2,000,001 lines")
        << Way::OpenPostdata << mailfixtures::formMail(amps) << qint64(0) << kTooManyLinesForm
        << QStringLiteral("Cannot read the mail %1 (%2)");
}

void TestLoading::aFileOverTheLimitsIsRefusedAndChangesNothing()
{
    QFETCH(Way, way);
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(QString, reason);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(way == Way::OpenTxt ? QStringLiteral("big.txt") : QStringLiteral("big.att"));
    testsupport::writeBytes(path, content);
    if (size > 0)
        QVERIFY(QFile::resize(path, size));
    Form1->show();
    QTRY_VERIFY(Form1->startupWorkDone());
    // The editor and RawText get different texts, so that a refusal that copied one over the other
    // would be noticed.
    Form1->RichEdit1->setBytes("keep+me");
    RawText = "earlier";

    // Waits for the error box from here on; on the first two ways it can come up while the
    // button's click is still being handled.
    auto errorBox = testsupport::ModalAnswer([](QWidget *w) { qobject_cast<QMessageBox *>(w)->accept(); },
                                             "QMessageBox");
    // Only the two ways through a button open a file dialog. The optional is declared outside the
    // switch, so the answer lasts beyond its case.
    std::optional<testsupport::ModalAnswer> chooser;
    switch (way) {
    case Way::OpenPostdata:
    case Way::OpenTxt:
        chooser.emplace([path](QWidget *w) { testsupport::typeAndAccept(qobject_cast<QFileDialog *>(w), path); },
                        "QFileDialog");
        (way == Way::OpenTxt ? Form1->Button1 : Form1->BitBtn1)->click();
        QVERIFY(chooser->answered());
        break;
    case Way::Drop:
        // Dropping and handing over are started by the signal that the window listens to, without
        // a mouse or a second process.
        Q_EMIT Form1->RichEdit1->filesDropped({path});
        break;
    case Way::HandOver:
        Q_EMIT Form1->XJustOne1->activationRequested(path, {});
        break;
    }
    QTRY_VERIFY(errorBox.answered());
    QCOMPARE(errorBox.seenTitle(), QStringLiteral("Formwren"));
    // Name and reason are filled in by one arg call, so a percent sign in the path is not taken
    // for a place to fill.
    QCOMPARE(errorBox.seenText(), message.arg(QDir::toNativeSeparators(path), reason));
    QVERIFY(!Form1->RichEdit1->isLoading());
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("keep+me"));
    QCOMPARE(RawText, QByteArray("earlier"));
    QVERIFY(Form1->documentState().isIdle());
}

void TestLoading::aFileOfExactlyTheSizeLimitIsRead_data()
{
    QTest::addColumn<DisplaySlices::Source>("kind");
    QTest::newRow("as form data") << DisplaySlices::Source::FormData;
    QTest::newRow("as a message") << DisplaySlices::Source::Message;
}

void TestLoading::aFileOfExactlyTheSizeLimitIsRead()
{
    // Showing 256 MiB would take most of a minute; the read that checks the
    // size is what decides.
    QFETCH(DisplaySlices::Source, kind);
    const QString path = m_dir.filePath(QStringLiteral("limit.att"));
    testsupport::writeBytes(path, "a=1");
    // Grows the three bytes to exactly the limit. With the row above that is refused at one byte
    // more, this fixes the limit as inclusive.
    QVERIFY(QFile::resize(path, shownlimits::kMaxFileBytes));
    QCOMPARE(ByteTextEdit::readTextFile(path, kind).size(), shownlimits::kMaxFileBytes);
}

void TestLoading::theLineLimitCountsTheLinesTheEditorShows_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<DisplaySlices::Source>("kind");
    QTest::addColumn<qsizetype>("lines");
    QTest::addColumn<bool>("refused");
    const qsizetype limit = shownlimits::kMaxLines;
    const auto form = DisplaySlices::Source::FormData;
    const auto message = DisplaySlices::Source::Message;
    // Separators stand between lines, so limit - 1 of them make exactly limit lines; the next row
    // has one more and is refused.
    QTest::newRow("form data of exactly the limit is shown") << QByteArray(limit - 1, '&') << form << limit << false;
    QTest::newRow("form data of one line more is refused") << QByteArray(limit, '&') << form << limit + 1 << true;
    // Each %0D%0A ends a line, and the empty line after the last one counts too: limit - 1 breaks
    // give limit lines.
    QTest::newRow("escaped line breaks are lines")
        << QByteArray("x%0D%0A").repeated(limit - 1) << form << limit << false;
    // As many escapes as the limit, yet one line: only the decoded line breaks that the editor
    // shows as such are counted.
    QTest::newRow("lone line feeds are no lines of their own")
        << QByteArray("%0A").repeated(limit) << form << qsizetype(1) << false;
    QTest::newRow("a message of exactly the limit is shown")
        << QByteArray("\r\n").repeated(limit - 1) << message << limit << false;
    QTest::newRow("a message of one line more is refused")
        << QByteArray("\r\n").repeated(limit) << message << limit + 1 << true;
}

void TestLoading::theLineLimitCountsTheLinesTheEditorShows()
{
    // Loading two million lines takes long: the count that decides is
    // checked here, the refusal through the window above.
    QFETCH(QByteArray, source);
    QFETCH(DisplaySlices::Source, kind);
    QFETCH(qsizetype, lines);
    QFETCH(bool, refused);
    const std::unique_ptr<DisplaySlices> slices = shownlimits::slicesOf(source, kind);
    QCOMPARE(slices->lines(), lines);
    // An empty refusal means the text may be shown. It is asked for apart from the count, so both
    // sides of the limit are checked in the decision too.
    QCOMPARE(!shownlimits::linesRefusal(*slices).isEmpty(), refused);
}

void TestLoading::anEmptyFileIsSaidToBeEmptyInTheStatusLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("said");
    QTest::newRow("a file of 0 bytes") << QByteArray() << true;
    QTest::newRow("a file of one field says nothing") << QByteArray("a=1") << false;
}

void TestLoading::anEmptyFileIsSaidToBeEmptyInTheStatusLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, said);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Postdata.att"));
    testsupport::writeBytes(path, bytes);
    // A text that neither row's file contains, so its disappearance tells that the file has been
    // opened, even when the new text is empty.
    Form1->RichEdit1->setBytes("earlier");
    Form1->openAndDecode(path);
    QTRY_VERIFY(Form1->RichEdit1->bytes() != QByteArray("earlier"));
    // isVisible() would be false for a child of a window that is not shown, and this test does not
    // show Form1. isVisibleTo asks whether the line would be seen if Form1 were.
    QCOMPARE(Form1->StatusLine1->isVisibleTo(Form1), said);
    if (said)
        QCOMPARE(Form1->StatusLine1->text(),
                 QStringLiteral("The file %1 is empty").arg(QDir::toNativeSeparators(path)));
}

// TApplication serves as the application object here, the program's own class instead of a plain
// QApplication.
FORMWREN_TEST_MAIN_WITH_APP(TestLoading, TApplication)
#include "tst_loading.moc"
