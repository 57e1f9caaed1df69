/*
 * Checks that the main window keeps its document in one piece while several things want it at
 * once: a command waiting in its dialog, a text still loading, and files or tables handed over by
 * a later start. The first test drives DocumentState by itself, and the others go through Form1.
 * Most of those prepare a ModalAnswer, then click a button. The click returns only when the dialog
 * has closed, so whatever has to happen under the dialog happens in the answer's callback. The
 * callback records what it sees in locals, which the test compares afterwards.
 */
#include "Application.h"
#include "ByteTextEdit.h"
#include "DecodeFormData.h"
#include "DocumentState.h"
#include "NativePath.h"
#include "Globals.h"
#include "JustOne.h"
#include "SubmissionSetFixture.h"
#include "SubmissionsModel.h"
#include "SubmissionsWindow.h"
#include "TestFiles.h"
#include "TestProgram.h"
#include "TestSupport.h"
#include "Unit1.h"
#include "WorkProgress.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrl>

namespace {

QByteArray decoded(const QByteArray &formData)
{
    // The length goes along with the pointer, so a zero byte in the data does not cut the text
    // short.
    const std::string text = DecodeFormData(std::string_view(formData.constData(), size_t(formData.size())));
    return QByteArray(text.data(), qsizetype(text.size()));
}

// Form data long enough to go into the editor in many slices.
QByteArray longFormData()
{
    // The loop stops at the first size of 3 MiB (3,145,728 bytes) or more. A field with a
    // five-digit number takes 40 bytes here and 31 once decoded, so the decoded text still has
    // well over 2,000,000 bytes, which aStoppedSaveWritesNothing relies on. Each field ends in an
    // ampersand, so the last one can simply be appended.
    QByteArray data;
    for (int i = 0; data.size() < (3 << 20); ++i)
        data += "field" + QByteArray::number(i) + "=J%C3%BCrgen+M%C3%BCller%26Co&";
    return data + "last=1";
}

// Stops the work at its first report, as Cancel in the progress dialog does.
class StopAtOnce : public WorkProgress
{
public:
    void begin(qint64 steps) override { total = steps; }
    // Returning false asks the caller to stop. The count shows whether it did: a caller that went
    // on would report a second time.
    bool advance(qint64) override
    {
        ++reports;
        return false;
    }
    // Has to be called after a stop as well, or a real progress dialog would stay open.
    void end() override { ended = true; }
    qint64 total = 0;
    int reports = 0;
    bool ended = false;
};

// What the test saw while a dialog of the command under test was open.
struct SeenInDialog
{
    QByteArray text;
    // Starts as true, the failing value, so a callback that never filled this in cannot pass for a
    // document at rest.
    bool loading = true;
    QString waiting;
};

} // namespace

// The window's document is one state: whatever arrives while a command's
// dialog or question is open, or while a text loads, waits for its turn, and
// a command acts only on the document it started on.
class TestDocumentState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // Qt Test runs the slot with the _data ending first to fill the table, then the test once for
    // each row, with init() and cleanup() around every row.
    void theStateAllowsOneCommandAndQueuesFiles_data();
    void theStateAllowsOneCommandAndQueuesFiles();
    void aHandOverWaitsForTheCommandWhoseDialogIsOpen_data();
    void aHandOverWaitsForTheCommandWhoseDialogIsOpen();
    void aHandedOverTableWaitsForTheCommandWhoseDialogIsOpen();
    void aHandedOverTableWaitsForTheExportWhoseDialogIsOpen();
    void aSecondCommandIsRefusedWhileOneWaitsForTheUser();
    void aFileListIsNotPastedIntoALoadingText();
    void aDropDuringALoadWaitsForIt();
    void theReplaceQuestionKeepsTheEditsOnEnter();
    void aStoppedSaveWritesNothing();
    void aSaveOfATextThatOutgrewItsEncodingAsksForUtf8_data();
    void aSaveOfATextThatOutgrewItsEncodingAsksForUtf8();

private:
    QString file(const QString &name, const QByteArray &bytes);
    // Lives as long as the test object, so files stay from one row and test to the next. Names
    // used again, such as long.att, are simply written anew.
    QTemporaryDir m_dir;
    testsupport::ProgramState m_program;
};

// The tests use Form1 without creating it, so the program has to be started here before each row.
void TestDocumentState::init()
{
    m_program.start();
    testsupport::ProgramState::haveRunBefore();
}

void TestDocumentState::cleanup() { m_program.end(); }

QString TestDocumentState::file(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    testsupport::writeBytes(path, bytes);
    return path;
}

void TestDocumentState::theStateAllowsOneCommandAndQueuesFiles_data()
{
    using Needs = DocumentState::Needs;
    QTest::addColumn<bool>("loading");
    QTest::addColumn<bool>("commandRunning");
    // The enum travels through the table as an int, and the test casts it back to Needs.
    QTest::addColumn<int>("needs");
    QTest::addColumn<bool>("starts");
    QTest::newRow("an idle document runs any command") << false << false << int(Needs::WholeText) << true;
    QTest::newRow("a loading text lets a command run that needs no whole text")
        << true << false << int(Needs::NoOtherCommand) << true;
    QTest::newRow("a loading text refuses one that needs the whole text")
        << true << false << int(Needs::WholeText) << false;
    QTest::newRow("a running command refuses any other") << false << true << int(Needs::NoOtherCommand) << false;
}

// Whichever row runs, something is busy when takeNext() is first tried: the load, the command that
// was already running, or the one just started. Each command that did start is ended exactly once,
// and only then must the queue give up its files, in the order they came.
void TestDocumentState::theStateAllowsOneCommandAndQueuesFiles()
{
    QFETCH(bool, loading);
    QFETCH(bool, commandRunning);
    QFETCH(int, needs);
    QFETCH(bool, starts);
    DocumentState state;
    QSignalSpy idle(&state, &DocumentState::becameIdle);
    if (loading)
        state.beginLoad(std::nullopt);
    if (commandRunning)
        QVERIFY(state.beginCommand(DocumentState::Needs::NoOtherCommand));
    state.enqueue({QStringLiteral("/tmp/a.att"), DocumentState::PendingOpen::Kind::Decode, true, {}});
    // The byte E9 followed by a dot is not valid UTF-8. The name must still survive as a path, and
    // the list shown to the user spells the byte out as \xE9.
    state.enqueue({nativepath::fromNative("/tmp/caf\xE9.txt"), DocumentState::PendingOpen::Kind::Message, false, {}});
    QCOMPARE(state.pendingNames(), QStringList({QStringLiteral("a.att"), QStringLiteral("caf\\xE9.txt")}));
    QCOMPARE(state.beginCommand(DocumentState::Needs(needs)), starts);
    QVERIFY2(!state.takeNext(), "a file is taken only from an idle document");
    if (starts)
        state.endCommand();
    if (commandRunning)
        state.endCommand();
    // Runs in the rows that began no load too, and the document must be idle afterwards there as
    // well.
    state.endLoad(true);
    QVERIFY(state.isIdle());
    // Only a lower bound, because the rows pass through different numbers of starts and ends.
    QVERIFY(idle.count() >= 1);
    // Two files come out in a row, so taking one does not by itself make the document busy.
    QCOMPARE(state.takeNext()->path, QStringLiteral("/tmp/a.att"));
    QCOMPARE(state.takeNext()->kind, DocumentState::PendingOpen::Kind::Message);
    QVERIFY(!state.hasPending());
}

void TestDocumentState::aHandOverWaitsForTheCommandWhoseDialogIsOpen_data()
{
    QTest::addColumn<QString>("command");
    // Form data whose decoded text differs when decoded once more, so that a
    // second decoding shows.
    const QByteArray shown("a=%2541&b=2");
    // Decoding turns %2541 into %41, and a second decoding turns that into A. Save therefore
    // expects a=%41 in its file, while the cancelled open, which decodes the shown text again,
    // expects a=A.
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("save writes the document that was shown") << QStringLiteral("save") << decoded(shown);
    QTest::newRow("clear empties the document that was shown") << QStringLiteral("clear") << QByteArray();
    QTest::newRow("a cancelled open decodes the document that was shown")
        << QStringLiteral("open") << decoded(decoded(shown));
}

// Each row starts a command, hands over a long file while its dialog is open, and then answers the
// dialog. The command must finish on the old document before the new one goes in.
void TestDocumentState::aHandOverWaitsForTheCommandWhoseDialogIsOpen()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, expected);
    const QByteArray longText = longFormData();
    const QString handed = file(QStringLiteral("long.att"), longText);
    const QString saved = m_dir.filePath(QStringLiteral("saved.txt"));
    Form1->show();
    QTRY_VERIFY(Form1->startupWorkDone());
    Form1->openAndDecode(file(QStringLiteral("shown.att"), "a=%2541&b=2"));
    const QByteArray shown = Form1->RichEdit1->bytes();

    SeenInDialog seen;
    testsupport::ModalAnswer answer([&](QWidget *dialog) {
        // A later start hands its file over while the dialog waits; the
        // dialog's own event loop runs for a while.
        Q_EMIT Form1->XJustOne1->activationRequested(handed, {});
        QTest::qWait(400);
        // Taken before the dialog is answered, since the answer lets the command go on and change
        // the document. The wait above gives a load that wrongly started the time to show itself.
        seen = {Form1->RichEdit1->bytes(), Form1->RichEdit1->isLoading(),
                Form1->Label2->isVisible() ? Form1->Label2->text() : QString()};
        if (command == QLatin1String("save"))
            testsupport::typeAndAccept(dialog, saved);
        else if (command == QLatin1String("clear"))
            qobject_cast<QMessageBox *>(dialog)->button(QMessageBox::Yes)->click();
        else
            qobject_cast<QDialog *>(dialog)->reject();
    });
    QPushButton *button = command == QLatin1String("save") ? Form1->Button2
        : command == QLatin1String("clear")                ? Form1->Button3
                                                           : Form1->BitBtn1;
    // Runs the dialog's own event loop and comes back after it closes, so the answer has to be in
    // place before this.
    button->click();
    QVERIFY(answer.answered());
    QCOMPARE(seen.text, shown);
    QVERIFY2(!seen.loading, "the handed-over file began to load under the dialog");
    QCOMPARE(seen.waiting, QStringLiteral("Waiting to open: long.att"));

    // The command acted on the document it was started on...
    if (command == QLatin1String("save")) {
        QCOMPARE(testsupport::fileBytes(saved), expected);
        QVERIFY(!Form1->RichEdit1->document()->isModified());
    }
    // The marker equals none of the expected texts, so a half-loaded text cannot match by chance.
    // The comparison is tried once before any events are processed, which lets it see the
    // command's result before the waiting file replaces it.
    QTRY_COMPARE(Form1->RichEdit1->isLoading() ? QByteArray("<loading>") : Form1->RichEdit1->bytes(), expected);
    // ... and the handed-over file goes in after it, whole.
    QTRY_VERIFY_WITH_TIMEOUT(!Form1->Label2->isVisible(), 10000);
    // Waited for after the label has gone: while the file is still queued nothing is loading, and
    // this check alone would pass too early.
    QTRY_VERIFY_WITH_TIMEOUT(!Form1->RichEdit1->isLoading(), 60000);
    QCOMPARE(Form1->RichEdit1->bytes(), decoded(longText));
    // RawText has to hold the handed-over bytes as they were before decoding, not those of the
    // earlier document.
    QCOMPARE(RawText, longText);
    QVERIFY(Form1->Label1->isVisible());
}

void TestDocumentState::aHandedOverTableWaitsForTheCommandWhoseDialogIsOpen()
{
    const submissionfixtures::SubmissionSet set;
    Form1->show();
    QTRY_VERIFY(Form1->startupWorkDone());
    Form1->RichEdit1->setBytes("kept");
    // Starts as the failing value, so the check below passes only if the callback ran and found no
    // window.
    bool openedUnderTheDialog = true;
    QString waiting;
    testsupport::ModalAnswer answer([&](QWidget *dialog) {
        // `formwren --table inbox.mbox maildir` while the Clear question waits.
        Q_EMIT Form1->XJustOne1->tableRequested({set.mbox(), set.maildir()}, {});
        QTest::qWait(200);
        openedUnderTheDialog = Form1->submissionsWindow() != nullptr;
        waiting = Form1->Label2->isVisible() ? Form1->Label2->text() : QString();
        // No leaves the text alone, so the test can tell at the end that opening a table does not
        // touch the editor.
        qobject_cast<QMessageBox *>(dialog)->button(QMessageBox::No)->click();
    });
    Form1->Button3->click();
    QVERIFY(answer.answered());
    QVERIFY2(!openedUnderTheDialog, "the table opened under the question");
    QCOMPARE(waiting, QStringLiteral("Waiting to open: inbox.mbox, maildir"));

    // Once the question is answered, the table opens; the editor keeps its text.
    QTRY_VERIFY(Form1->submissionsWindow() && Form1->submissionsWindow()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!Form1->submissionsWindow()->isReading(), 10000);
    // Both sources go into one table; the maildir alone gives 2 rows in the next test.
    QCOMPARE(Form1->submissionsWindow()->model()->rowCount(), 4);
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("kept"));
    QVERIFY(!Form1->Label2->isVisible());
}

void TestDocumentState::aHandedOverTableWaitsForTheExportWhoseDialogIsOpen()
{
    const submissionfixtures::SubmissionSet set;
    Form1->show();
    QTRY_VERIFY(Form1->startupWorkDone());
    Form1->openSubmissions({set.mbox()});
    SubmissionsWindow *window = Form1->submissionsWindow();
    // The table must be read to its end first, so that the export has all its rows to write.
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 10000);
    const QString exported = m_dir.filePath(QStringLiteral("export.csv"));
    QString titleUnderTheDialog;
    testsupport::ModalAnswer answer(
        [&](QWidget *dialog) {
            Q_EMIT Form1->XJustOne1->tableRequested({set.maildir()}, {});
            QTest::qWait(200);
            // The title names the sources of the table, so it tells whether the maildir replaced
            // the mbox under the dialog.
            titleUnderTheDialog = window->windowTitle();
            testsupport::typeAndAccept(dialog, exported);
        },
        "QFileDialog");
    window->ExportButton->click();
    QVERIFY(answer.answered());
    QCOMPARE(titleUnderTheDialog, QStringLiteral("Submissions \u2013 inbox.mbox"));
    // The export wrote the table it was asked for; the maildir came after.
    const QByteArray csv = testsupport::fileBytes(exported);
    QVERIFY2(csv.contains("ana@example.org") && !csv.contains("cy@example.org"), csv.constData());
    // The title is waited for first: until the queued table opens the window is not reading, and
    // the next check would pass on the old one.
    QTRY_COMPARE(window->windowTitle(), QStringLiteral("Submissions \u2013 maildir"));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 10000);
    QCOMPARE(window->model()->totalRows(), 2);
}

void TestDocumentState::aSecondCommandIsRefusedWhileOneWaitsForTheUser()
{
    Form1->show();
    QTRY_VERIFY(Form1->startupWorkDone());
    Form1->RichEdit1->setBytes("kept");
    bool asked = false;
    bool dialogStillOnTop = false;
    testsupport::ModalAnswer answer(
        [&](QWidget *dialog) {
            // A screen reader's action on other commands reaches the window
            // past the dialog; each is refused, and no second dialog opens.
            QTimer::singleShot(0, [&] {
                // If Clear did open its question, trigger() would sit in that question's event
                // loop. This timer, set beforehand, fires inside the loop and closes the box, so
                // the test fails with a message instead of hanging.
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    asked = true;
                    box->reject();
                }
            });
            Form1->Clear1->trigger();
            Form1->Button2->click();
            Form1->Paste1->trigger();
            dialogStillOnTop = QApplication::activeModalWidget() == dialog;
            qobject_cast<QDialog *>(dialog)->reject();
        },
        "QFileDialog");
    Form1->Button1->click();
    QVERIFY(answer.answered());
    QVERIFY2(!asked, "Clear asked its question over the open dialog");
    QVERIFY(dialogStillOnTop);
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("kept"));
    // A cancelled dialog must still end its command, or every later command would be refused.
    QVERIFY(Form1->documentState().isIdle());
}

void TestDocumentState::aFileListIsNotPastedIntoALoadingText()
{
    const QString listed = file(QStringLiteral("listed.att"), "x=1");
    Form1->show();
    QTRY_VERIFY(Form1->startupWorkDone());
    Form1->openAndDecode(file(QStringLiteral("long.att"), longFormData()));
    // The text goes in by slices, so the load is still under way when openAndDecode() returns.
    QVERIFY(Form1->RichEdit1->isLoading());
    auto *files = new QMimeData;
    files->setUrls({QUrl::fromLocalFile(listed)});
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(files);
    QVERIFY2(!Form1->Paste1->isEnabled(), "Paste is offered while the text loads");
    // Triggering a disabled action does nothing, so the next line also calls the editor's own
    // paste(), which has to refuse by itself.
    Form1->Paste1->trigger();
    Form1->RichEdit1->paste();
    QTRY_VERIFY_WITH_TIMEOUT(!Form1->RichEdit1->isLoading(), 60000);
    QVERIFY2(!Form1->RichEdit1->bytes().contains(listed.toUtf8()), "the path went into the loading text");
    QVERIFY(Form1->Paste1->isEnabled());
    // The load may leave the cursor anywhere; at the start, the pasted path must be the first
    // thing in the text.
    Form1->RichEdit1->moveCursor(QTextCursor::Start);
    Form1->Paste1->trigger();
    QVERIFY(Form1->RichEdit1->bytes().startsWith(listed.toUtf8()));
}

void TestDocumentState::aDropDuringALoadWaitsForIt()
{
    const QByteArray longText = longFormData();
    // If the message were decoded by mistake, %41 would turn into A and the final comparison would
    // fail.
    const QString message = file(QStringLiteral("dropped.txt"), "a message%41\r\n");
    Form1->show();
    QTRY_VERIFY(Form1->startupWorkDone());
    Form1->openAndDecode(file(QStringLiteral("long.att"), longText));
    QVERIFY(Form1->RichEdit1->isLoading());
    Form1->openDroppedFiles({message});
    // Checked without waiting, so the dropped file has to be queued and announced before
    // openDroppedFiles() returns.
    QCOMPARE(Form1->Label2->text(), QStringLiteral("Waiting to open: dropped.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(!Form1->RichEdit1->isLoading(), 60000);
    // The long text went in whole, then the dropped message replaced it as
    // it is, without decoding.
    QTRY_COMPARE(Form1->RichEdit1->bytes(), QByteArray("a message%41\r\n"));
    QVERIFY(!Form1->Label2->isVisible());
}

void TestDocumentState::theReplaceQuestionKeepsTheEditsOnEnter()
{
    const QString handed = file(QStringLiteral("b.att"), "b=1");
    Form1->show();
    QTRY_VERIFY(Form1->startupWorkDone());
    Form1->openAndDecode(file(QStringLiteral("a.att"), "a=1"));
    Form1->RichEdit1->moveCursor(QTextCursor::End);
    // Typing into the document marks it as modified, which is what makes the handed-over file
    // raise the question.
    Form1->RichEdit1->insertPlainText(QStringLiteral(" edited"));
    // Return presses whatever button is the default, so this holds the default to the choice that
    // keeps the edits.
    testsupport::ModalAnswer answer([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Return); }, "QMessageBox");
    Q_EMIT Form1->XJustOne1->activationRequested(handed, {});
    QTRY_VERIFY(answer.answered());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("a=1 edited"));
}

// A save stopped half way must leave the target as it was, so the old contents may not be cut off
// or overwritten before the new text is complete.
void TestDocumentState::aStoppedSaveWritesNothing()
{
    const QString path = m_dir.filePath(QStringLiteral("kept.txt"));
    testsupport::writeBytes(path, "the old file");
    Form1->RichEdit1->setBytes(decoded(longFormData()));
    StopAtOnce stop;
    QVERIFY(!Form1->RichEdit1->saveToFile(path, Form1->RichEdit1->encoding(), &stop));
    // Exactly one report means the save gave up at the first refusal.
    QCOMPARE(stop.reports, 1);
    QVERIFY(stop.ended);
    QVERIFY(stop.total > 2000000);
    QCOMPARE(testsupport::fileBytes(path), QByteArray("the old file"));
}

void TestDocumentState::aSaveOfATextThatOutgrewItsEncodingAsksForUtf8_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QByteArray>("saved");
    // Shown as Windows-1252 (E4 is no UTF-8); the user types a Greek omega.
    QTest::newRow("yes saves the whole text as UTF-8") << true << QByteArray("a=\xC3\xA4 \xCE\xA9");
    QTest::newRow("no saves nothing") << false << QByteArray();
}

void TestDocumentState::aSaveOfATextThatOutgrewItsEncodingAsksForUtf8()
{
    QFETCH(bool, yes);
    QFETCH(QByteArray, saved);
    // Each row has its own file name, because the folder is shared between rows: the file saved by
    // the yes row would otherwise make the no row find one.
    const QString path = m_dir.filePath(QStringLiteral("message-%1.txt").arg(yes ? "yes" : "no"));
    Form1->show();
    QTRY_VERIFY(Form1->startupWorkDone());
    Form1->openAndDecode(file(QStringLiteral("latin.att"), "a=%E4"));
    // The lone byte E4 is an a with diaeresis in Windows-1252, which has no omega. Saved as UTF-8,
    // the two letters become C3 A4 and CE A9, as the yes row expects.
    QCOMPARE(Form1->RichEdit1->encoding(), textcodec::Encoding::Windows1252);
    Form1->RichEdit1->moveCursor(QTextCursor::End);
    Form1->RichEdit1->insertPlainText(QStringLiteral(" \u03A9"));
    // Two dialogs come up during one click, so both answers are prepared first, each bound to its
    // dialog class so that neither takes the other's.
    testsupport::ModalAnswer name([&](QWidget *dialog) { testsupport::typeAndAccept(dialog, path); }, "QFileDialog");
    testsupport::ModalAnswer question(
        [yes](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        },
        "QMessageBox");
    Form1->Button2->click();
    QVERIFY(name.answered());
    QVERIFY(question.answered());
    QVERIFY2(question.seenText().contains(QStringLiteral("UTF-8")), qPrintable(question.seenText()));
    QCOMPARE(QFile::exists(path), yes);
    // In the no row there is no file, and reading it gives empty bytes, which match the empty
    // column.
    QCOMPARE(testsupport::fileBytes(path), saved);
    // Only a save that was carried out may clear the modified mark; after No the user's edits
    // still count as unsaved.
    QCOMPARE(Form1->RichEdit1->document()->isModified(), !yes);
}

// The class with Q_OBJECT is declared in a source file, so its moc output has to be included below
// it for the test to link.
FORMWREN_TEST_MAIN_WITH_APP(TestDocumentState, TApplication)
#include "tst_documentstate.moc"
