/*
 * Drives the running program from the outside: the tests trigger commands on the global forms,
 * answer the modal dialogs these open, and compare the editor's bytes, RawText and the files on
 * disk with what is expected. A command that opens a dialog does not return until the dialog
 * closes, so the object that answers it is built before the command runs. init() starts the
 * program on a temporary folder before a test and cleanup() ends it afterwards. That folder
 * belongs to the test object, so files written by one test are still there for the next.
 */
#include "Application.h"
#include "Error.h"
#include "ByteTextEdit.h"
#include "Globals.h"
#include "NativePath.h"
#include "TestProgram.h"
#include "TestSupport.h"
#include "StatusLine.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "MessageLayout.h"
#include "MessagePrinting.h"
#include "PrintPreview.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Writes `path` by the bytes of its name, which need not be UTF-8.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    // The file is opened by descriptor, because a QFile given a QString would encode the name
    // itself. O_TRUNC lets a test rewrite a fixture left by an earlier one. AutoCloseHandle hands
    // the descriptor to `file`, whose destructor flushes the bytes and closes it before the caller
    // uses the path.
    QFile file;
    const int fd = ::open(nativepath::toNative(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || !file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        qFatal("cannot write test fixture %s", qPrintable(path));
    file.write(bytes);
    return path;
}

// The address a file manager gives for `path`: its bytes, escaped.
QUrl fileUrl(const QString &path)
{
    // The slash is exempt from escaping, so the path keeps its parts. A name byte E9 becomes %E9,
    // and fromEncoded() takes that as already escaped instead of escaping the percent sign again.
    return QUrl::fromEncoded("file://" + nativepath::toNative(path).toPercentEncoding("/"));
}

// A file that cannot be opened yields "<missing>", so a comparison can tell it from an empty file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Answers the next file dialog by choosing `path`, or cancels it when empty.
testsupport::ModalAnswer chooseFile(const QString &path)
{
    // `path` is captured by value, since the lambda runs when the dialog appears, after this
    // function has returned. The caller has to keep the returned object alive until then.
    return testsupport::ModalAnswer(
        [path](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            testsupport::typeAndAccept(dialog, path);
        },
        "QFileDialog");
}

// Answers the next message box by clicking `button`. The box must offer that button, because the
// pointer found for it is used directly.
testsupport::ModalAnswer pressButton(QMessageBox::StandardButton button)
{
    return testsupport::ModalAnswer([button](QWidget *w) { qobject_cast<QMessageBox *>(w)->button(button)->click(); },
                                    "QMessageBox");
}

} // namespace

// QtTest runs init() and cleanup() around every test function, and around every row where a
// function has a matching _data slot. A row is therefore independent of the editor text of the row
// before, but not of the files in m_dir.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensAFormFileAndShowsItDecoded();
    void cancellingTheOpenDialogDecodesTheEditorInPlace();
    void openTxtNeverDecodes();
    void withoutAnInstalledMessagesFolderTheDialogsUseTheUsersOwn();
    void saveAddsTheTxtExtensionAndAsksBeforeOverwriting();
    void aFoldersNameTypedInTheSaveDialogProposesANameInItAndSaySaysWhere();
    void clearAsksFirst_data();
    void clearAsksFirst();
    void anUnreadableFileShowsTheErrorAndChangesNothing();
    void aFailedSaveKeepsTheOldFile_data();
    void aFailedSaveKeepsTheOldFile();
    void bytesSurviveOpenDecodeAndSave_data();
    void bytesSurviveOpenDecodeAndSave();
    void clipboardCommandsWork();
    void pasteInsertsTextAndNeverOpensFiles_data();
    void pasteInsertsTextAndNeverOpensFiles();
    void theWindowAndItsControlsAreLaidOutAsDesigned();
    void fileDialogsAreBuiltOnlyWhileOpenAndLeaveNoState_data();
    void fileDialogsAreBuiltOnlyWhileOpenAndLeaveNoState();
    void infoShowsTheAboutBoxWithFocusOnOk();
    void theAboutPanelHasALoweredOuterAndARaisedInnerBevel();
    void theFormsFontFitsEveryCaptionInItsPlace();
    void exitEndsTheProgram();
    void theErrorBoxEndsItsTextWithAFullStop_data();
    void theErrorBoxEndsItsTextWithAFullStop();
    void droppedFilesOpenAndDroppedTextIsInserted_data();
    void droppedFilesOpenAndDroppedTextIsInserted();
    void standardShortcutsRunTheirCommands();
    void eachCommandIsOneActionThatItsButtonAndEntriesShow();
    void printShowsTheTextInTheEncodingOnTheScreen();

private:
    // Declared before m_program and so destroyed after it: the folder outlives the program state
    // that was started on it.
    QTemporaryDir m_dir;
    testsupport::ProgramState m_program;
};

void TestMainWindow::init()
{
    // mkpath() also succeeds when the folder is already there, as it is from the second test on.
    // Without this folder the dialogs fall back to the user's own one, which
    // withoutAnInstalledMessagesFolderTheDialogsUseTheUsersOwn() checks.
    QDir(m_dir.path()).mkpath(QStringLiteral("messages"));
    m_program.start(m_dir.path());
}

void TestMainWindow::cleanup() { m_program.end(); }

void TestMainWindow::opensAFormFileAndShowsItDecoded()
{
    // Covers the decoding rules in one line: %C3%BC is the two UTF-8 bytes of one letter, + is a
    // space, & ends a field, and %26 is an ampersand that belongs to the value. The last field has
    // no value and must still appear.
    const QString path = writeFile(m_dir.filePath(QStringLiteral("Postdata.att")),
                                   "name=J%C3%BCrgen+M%C3%BCller&company=M+%26+S&phone=");
    auto answer = chooseFile(path);
    QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
    QVERIFY(answer.answered());
    // Fields are split before escapes are decoded, so "M+%26+S" stays on one line as "M & S".
    // Field ends are CR LF in bytes(), while toPlainText() reports the same breaks as a single
    // line feed.
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("name=J\xC3\xBCrgen M\xC3\xBCller\r\ncompany=M & S\r\nphone="));
    QCOMPARE(Form1->RichEdit1->toPlainText(), QStringLiteral("name=J\u00FCrgen M\u00FCller\ncompany=M & S\nphone="));
    // RawText keeps the text as it was before decoding, escapes included.
    QCOMPARE(RawText, QByteArray("name=J%C3%BCrgen+M%C3%BCller&company=M+%26+S&phone="));
}

void TestMainWindow::cancellingTheOpenDialogDecodesTheEditorInPlace()
{
    // %2541 needs two passes to become a letter, which makes it visible how often the text was
    // decoded.
    Form1->RichEdit1->setBytes("a=%2541+b");
    {
        // The block ends this answer's life before the next one is set up, so each dialog has
        // exactly one object waiting for it.
        auto answer = chooseFile(QString());
        Form1->BitBtn1Click();
        QVERIFY(answer.answered());
    }
    // One pass turns %25 into a percent sign and does not look at the result again, so "%2541"
    // becomes "%41" and not "A".
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("a=%41 b"));
    QCOMPARE(RawText, QByteArray("a=%2541+b"));
    {
        auto answer = chooseFile(QString());
        Form1->BitBtn1Click();
    }
    // The second cancel decodes what the editor now holds, "a=%41 b". Had it started from RawText,
    // the result would have been "a=%41 b" once more.
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("a=A b"));

    // An empty editor goes through the same path and stays empty.
    Form1->RichEdit1->clear();
    auto answer = chooseFile(QString());
    Form1->BitBtn1Click();
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray());
}

void TestMainWindow::openTxtNeverDecodes()
{
    // Holds an escape, a plus and an ampersand, which must all come through untouched, and a lone
    // line feed and a lone carriage return, which loading turns into CR LF.
    const QString path = writeFile(m_dir.filePath(QStringLiteral("messages/old.txt")), "a=1%26b+c&d\nnext\rline");
    QString startFolder;
    testsupport::ModalAnswer answer(
        [&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            // Read before the path is entered and while the dialog still exists; it is gone once
            // the command returns.
            startFolder = dialog->directory().absolutePath();
            testsupport::typeAndAccept(dialog, path);
        },
        "QFileDialog");
    Form1->Button1Click();
    QCOMPARE(startFolder, QDir(m_dir.filePath(QStringLiteral("messages"))).absolutePath());
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("a=1%26b+c&d\r\nnext\r\nline"));
}

void TestMainWindow::withoutAnInstalledMessagesFolderTheDialogsUseTheUsersOwn()
{
    // As for every user but the administrator of a system-wide installation.
    InstallPath = m_dir.filePath(QStringLiteral("installation-without-messages"));
    // With no messages folder under InstallPath, both dialogs are expected to start here, under
    // the user's data folder.
    const QString own = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/formwren/messages");
    Form1->RichEdit1->setBytes("name=Ann");
    // Only a bare name is given, so the file lands in whatever folder the dialog started in; the
    // next check finds it there, with .txt added.
    QCOMPARE(testsupport::answerInStartFolder([] { Form1->Button2Click(); }, QStringLiteral("mine")), own);
    QCOMPARE(readFile(own + QStringLiteral("/mine.txt")), QByteArray("name=Ann"));

    // The editor is emptied first, so the text checked below can only have come from the file just
    // saved.
    Form1->RichEdit1->clear();
    QCOMPARE(testsupport::answerInStartFolder([] { Form1->Button1Click(); }, QStringLiteral("mine.txt")), own);
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("name=Ann"));
}

void TestMainWindow::saveAddsTheTxtExtensionAndAsksBeforeOverwriting()
{
    Form1->RichEdit1->setBytes("first\r\nsecond");
    // Typed without an extension: the file that appears is note.txt.
    const QString typed = m_dir.filePath(QStringLiteral("messages/note"));
    {
        auto answer = chooseFile(typed);
        Form1->Button2Click();
        QVERIFY(answer.answered());
    }
    QCOMPARE(readFile(typed + QStringLiteral(".txt")), QByteArray("first\r\nsecond"));

    // The text differs from what is on disk, so an overwrite in spite of the No would show in the
    // last comparison.
    Form1->RichEdit1->setBytes("replaced");
    // Answering No returns to the file dialog, which the user then cancels.
    testsupport::ModalAnswer confirm(
        [](QWidget *w) {
            qobject_cast<QMessageBox *>(w)->button(QMessageBox::No)->click();
            // While this handler runs, the message box is still the active modal window. The delay
            // lets it close, so that the widget closed here is the file dialog beneath it.
            QTimer::singleShot(50, [] { QApplication::activeModalWidget()->close(); });
        },
        "QMessageBox");
    {
        // The confirmation opens inside the file dialog's own accept step, which is why `confirm`
        // was set up before this answer.
        auto answer = chooseFile(typed + QStringLiteral(".txt"));
        Form1->Button2Click();
    }
    QVERIFY2(confirm.answered(), "saving over an existing file asks first");
    QCOMPARE(readFile(typed + QStringLiteral(".txt")), QByteArray("first\r\nsecond"));
}

void TestMainWindow::aFoldersNameTypedInTheSaveDialogProposesANameInItAndSaySaysWhere()
{
    Form1->RichEdit1->setBytes("a=1");
    // The folder has to exist: only then does accepting its name enter it instead of saving under
    // it.
    const QString folder = m_dir.filePath(QStringLiteral("messages/Sub folder"));
    QVERIFY(QDir().mkpath(folder));
    QString entered;
    QString proposed;
    QString chosenForTyping;
    testsupport::ModalAnswer answer(
        [&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            nameBox->setText(folder);
            // QFileDialog declares accept() as protected and QDialog as public, so the call goes
            // through the base class. It is virtual, so the file dialog's own version still runs.
            static_cast<QDialog *>(dialog)->accept(); // into the folder, as Qt's own dialog goes
            entered = dialog->directory().absolutePath();
            proposed = nameBox->text();
            // The proposed name is expected to be selected as a whole, so that the first key typed
            // replaces it.
            chosenForTyping = nameBox->selectedText();
            QVERIFY(dialog->isVisible());
            static_cast<QDialog *>(dialog)->accept(); // the name proposed, in that folder
        },
        "QFileDialog");
    Form1->Button2Click();
    QVERIFY(answer.answered());
    QCOMPARE(entered, folder);
    QCOMPARE(proposed, QStringLiteral("message"));
    QCOMPARE(chosenForTyping, proposed);
    const QString saved = folder + QStringLiteral("/message.txt");
    QCOMPARE(readFile(saved), QByteArray("a=1"));
    // The folder's own name must not end up as a file name inside the folder.
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/Sub folder.txt")));
    // isVisibleTo() asks whether the line would show if Form1 did, so the check does not depend on
    // the window being on the screen.
    QVERIFY(Form1->StatusLine1->isVisibleTo(Form1));
    QCOMPARE(Form1->StatusLine1->text(), QStringLiteral("Saved to ") + saved);
}

void TestMainWindow::clearAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("remaining");
    // The expected text is the decoded form of "a=1&b=2", because the test decodes the editor
    // before it clears.
    QTest::newRow("No leaves the text") << int(QMessageBox::No) << QByteArray("a=1\r\nb=2");
    QTest::newRow("Yes empties the editor") << int(QMessageBox::Yes) << QByteArray();
}

void TestMainWindow::clearAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(QByteArray, remaining);
    Form1->RichEdit1->setBytes("a=1&b=2");
    // Decoding also sets RawText, which gives the last check something to find.
    Form1->decodeEditorText();
    auto box = pressButton(QMessageBox::StandardButton(answer));
    Form1->Clear1->trigger();
    // QTRY_VERIFY keeps processing events until the box has been answered, so the check also holds
    // if the box opens only after trigger() has returned.
    QTRY_VERIFY(box.answered());
    QCOMPARE(box.seenText(), QStringLiteral("are you sure?"));
    QCOMPARE(box.seenTitle(), QStringLiteral("Clear all"));
    QCOMPARE(Form1->RichEdit1->bytes(), remaining);
    // Holds for both rows: answering Yes empties the editor but leaves RawText alone.
    QCOMPARE(RawText, QByteArray("a=1&b=2"));
}

void TestMainWindow::anUnreadableFileShowsTheErrorAndChangesNothing()
{
    Form1->RichEdit1->setBytes("keep+me");
    const QString missing = m_dir.filePath(QStringLiteral("gone/Postdata.att"));
    // The error box opens within the same click, after the file dialog has closed, so its answer
    // has to be waiting before the click.
    auto errorBox = testsupport::ModalAnswer([](QWidget *w) { qobject_cast<QMessageBox *>(w)->accept(); },
                                             "QMessageBox");
    auto answer = testsupport::ModalAnswer(
        [missing](QWidget *w) {
            // The dialog checks that the file exists, so the file vanishes
            // between choosing and loading.
            auto *dialog = qobject_cast<QFileDialog *>(w);
            // Cutting `missing` at its last slash and adding ".att" gives gone.att beside the
            // folder "gone", not a file in it. The error text below is checked against that name.
            const QString path = writeFile(missing.left(missing.lastIndexOf(QLatin1Char('/'))) + QStringLiteral(".att"),
                                           "x");
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
            QFile::remove(path);
            // done() closes the dialog as accepted without another look at the disk, so the
            // removed file's name is still handed to the loader.
            static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
        },
        "QFileDialog");
    QDir().mkpath(m_dir.filePath(QStringLiteral("gone")));
    QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
    QVERIFY(errorBox.answered());
    QCOMPARE(errorBox.seenTitle(), QStringLiteral("Formwren"));
    QVERIFY2(errorBox.seenText().startsWith(QStringLiteral("Cannot open file ")
                                            + m_dir.filePath(QStringLiteral("gone.att"))),
             qPrintable(errorBox.seenText()));
    QVERIFY(errorBox.seenText().contains(QStringLiteral("No such file")));
    // A failed load must not be treated like a cancelled dialog: cancelling decodes the editor,
    // which would give "keep me" and fill RawText.
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("keep+me"));
    QCOMPARE(RawText, QByteArray());
}

void TestMainWindow::aFailedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("a missing folder") << QStringLiteral("missing");
    QTest::newRow("an immutable folder") << QStringLiteral("immutable");
    QTest::newRow("a full disk") << QStringLiteral("full");
}

void TestMainWindow::aFailedSaveKeepsTheOldFile()
{
    QFETCH(QString, situation);
    QString folder = m_dir.filePath(QStringLiteral("messages"));
    // Both fixtures are owned here, so they stay in force while saving and are released on each
    // way out, including the early returns of QSKIP and QFAIL.
    std::unique_ptr<testsupport::ImmutableFolder> immutable;
    std::unique_ptr<testsupport::SmallDisk> disk;
    if (situation == QLatin1String("missing"))
        folder = m_dir.filePath(QStringLiteral("no/such/folder"));
    const QString target = folder + QStringLiteral("/message.txt");
    const QByteArray old("the old message\r\n");
    if (situation == QLatin1String("immutable")) {
        // The old message is written first, since no file can be created in the folder once it is
        // immutable.
        writeFile(target, old);
        immutable = std::make_unique<testsupport::ImmutableFolder>(folder);
        if (!immutable->ok())
            QSKIP("chattr +i is not available here");
    } else if (situation == QLatin1String("full")) {
        disk = std::make_unique<testsupport::SmallDisk>(64);
        if (!disk->ok())
            QSKIP("cannot mount a small tmpfs here");
        folder = disk->path();
        // The order matters: the old message needs room, and only then is the rest of the disk
        // used up.
        writeFile(folder + QStringLiteral("/message.txt"), old);
        disk->fill();
    }
    // Worked out again because the full-disk case has moved `folder` since `target` was formed.
    const QString path = folder + QStringLiteral("/message.txt");
    Form1->RichEdit1->setBytes(QByteArray(200000, 'x'));
    try {
        // Calls the editor directly instead of the save command, so the exception reaches this
        // test and not an error box.
        Form1->RichEdit1->saveToFile(path);
        // QFAIL returns from the function, so the checks below run only after the expected
        // exception.
        QFAIL("the save reported success");
    } catch (const FileCreateError &error) {
        QVERIFY2(error.message().startsWith(QStringLiteral("Cannot create file ") + path), qPrintable(error.message()));
        QVERIFY2(error.message().contains(QLatin1Char('(')), "the reason is given");
    }
    // In the missing-folder case there is neither an old file nor a folder to list.
    if (situation != QLatin1String("missing")) {
        QCOMPARE(readFile(path), old);
        // Hidden files are listed too, and the filter matches any name containing "message.txt",
        // so a leftover working copy such as ".message.txt.tmp" would make the list too long.
        const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left.filter(QStringLiteral("message.txt")), QStringList{QStringLiteral("message.txt")});
    }
}

void TestMainWindow::bytesSurviveOpenDecodeAndSave_data()
{
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QByteArray>("decoded");
    QTest::newRow("UTF-8 letters") << QByteArray("n=%C3%A9t%C3%A9+%E2%82%AC")
                                   << QByteArray("n=\xC3\xA9t\xC3\xA9 \xE2\x82\xAC");
    // A lone E9 is not valid UTF-8. 81 has no character assigned in Windows-1252, and it still has
    // to come back as the same byte.
    QTest::newRow("Windows-1252 bytes") << QByteArray("n=%E9t%E9+%80%A0%81%FF")
                                        << QByteArray("n=\xE9t\xE9 \x80\xA0\x81\xFF");
    // The length is given because a plain literal would stop at the zero byte: five bytes for
    // a=1\0b, two for CR LF and three for c=2 make 10.
    QTest::newRow("a zero byte keeps what follows") << QByteArray("a=1%00b&c=2") << QByteArray("a=1\0b\r\nc=2", 10);
    // Line ends that come from escapes stay single bytes, unlike those in a file loaded by
    // openTxtNeverDecodes(), which become CR LF.
    QTest::newRow("a lone line feed and carriage return") << QByteArray("a%0Ab%0Dc") << QByteArray("a\nb\rc");
    QByteArray longLine;
    QByteArray longDecoded;
    // Each round adds 11 decoded bytes, so 6000 rounds make one line of 66000 bytes. The four-byte
    // character takes two UTF-16 units in the editor, so bytes, characters and editor positions
    // all differ.
    for (int i = 0; i < 6000; ++i) {
        longLine += "w%C3%A9rd+%F0%9F%98%80+";
        longDecoded += "w\xC3\xA9rd \xF0\x9F\x98\x80 ";
    }
    QTest::newRow("a line far longer than a screen, with letters outside the BMP")
        << longLine + "&end" << longDecoded + "\r\nend";
}

void TestMainWindow::bytesSurviveOpenDecodeAndSave()
{
    QFETCH(QByteArray, encoded);
    QFETCH(QByteArray, decoded);
    const QString att = writeFile(m_dir.filePath(QStringLiteral("in.att")), encoded);
    // Goes past the dialog and straight to loading and decoding.
    Form1->openAndDecode(att);
    // A long text goes in from the event loop.
    QTRY_VERIFY(!Form1->RichEdit1->isLoading());
    QCOMPARE(Form1->RichEdit1->bytes(), decoded);
    const QString saved = m_dir.filePath(QStringLiteral("out.txt"));
    // Saves from the editor, not from the bytes that were loaded, so the file shows whether text
    // and bytes convert back without loss.
    Form1->RichEdit1->saveToFile(saved);
    QCOMPARE(readFile(saved), decoded);
    // A zero byte appears on the screen as U+2400, the symbol for null, while bytes() and the
    // saved file still hold the zero itself.
    if (decoded.contains('\0'))
        QVERIFY(Form1->RichEdit1->toPlainText().contains(QChar(0x2400)));
}

void TestMainWindow::clipboardCommandsWork()
{
    Form1->RichEdit1->setBytes("alpha");
    Form1->Selectall1Click();
    Form1->Copy2Click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("alpha"));
    QGuiApplication::clipboard()->setText(QStringLiteral("beta"));
    // "alpha" is still selected after the copy, so pasting replaces it and leaves just "beta".
    Form1->Paste1Click();
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("beta"));
}

void TestMainWindow::pasteInsertsTextAndNeverOpensFiles_data()
{
    QTest::addColumn<bool>("withText");
    QTest::addColumn<QByteArray>("shown");
    // The two paths are joined by CR LF and stand between "k=" and "v", where the cursor is. There
    // is no line end after the last path.
    QTest::newRow("a file list alone inserts the files' paths")
        << false
        << QByteArray("k=") + QFile::encodeName(m_dir.filePath(QStringLiteral("Postdata.att"))) + "\r\n"
            + QFile::encodeName(m_dir.filePath(QStringLiteral("second.att"))) + "v";
    QTest::newRow("a file list with plain text inserts the text") << true << QByteArray("k=pasted textv");
}

void TestMainWindow::pasteInsertsTextAndNeverOpensFiles()
{
    QFETCH(bool, withText);
    QFETCH(QByteArray, shown);
    // The files exist and have content of their own, so opening one by mistake would show
    // "opened=yes" in place of its path.
    const QString first = writeFile(m_dir.filePath(QStringLiteral("Postdata.att")), "opened=yes");
    const QString second = writeFile(m_dir.filePath(QStringLiteral("second.att")), "opened=yes");
    auto *mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    if (withText)
        mime->setText(QStringLiteral("pasted text"));
    // The clipboard takes ownership of `mime`, so the test does not delete it.
    QGuiApplication::clipboard()->setMimeData(mime);
    // A mark that decoding an opened file would overwrite.
    RawText = "kept";
    Form1->RichEdit1->setBytes("k=v");
    // From the start, two steps to the right put the cursor after "k=".
    Form1->RichEdit1->moveCursor(QTextCursor::Start);
    Form1->RichEdit1->moveCursor(QTextCursor::Right);
    Form1->RichEdit1->moveCursor(QTextCursor::Right);
    Form1->Paste1Click();
    QCOMPARE(Form1->RichEdit1->bytes(), shown);
    QCOMPARE(RawText, QByteArray("kept"));
    // One undo has to take back the whole paste, even when it spans several lines.
    Form1->RichEdit1->undo();
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("k=v"));
}

void TestMainWindow::theWindowAndItsControlsAreLaidOutAsDesigned()
{
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Formwren 1.0"));
    // The central widget is measured instead of the window, so the menu bar's height plays no
    // part.
    QCOMPARE(Form1->centralWidget()->size(), QSize(524, 332));
    QCOMPARE(Form1->BitBtn1->geometry(), QRect(24, 8, 105, 25));
    QCOMPARE(Form1->RichEdit1->geometry(), QRect(24, 40, 473, 241));
    QCOMPARE(Form1->BitBtn2->text(), QStringLiteral("&Exit"));
    QCOMPARE(Form1->RichEdit1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY2(!Form1->windowIcon().pixmap(32, 32).isNull(), "the program's icon draws at the size asked for");
    // The Tab key types a tab into the text and does not move on to the next control.
    QVERIFY(!Form1->RichEdit1->tabChangesFocus());
    QStringList popup;
    // A separator is written as "-", so the comparison covers the grouping of the entries as well
    // as their order.
    for (QAction *action : Form1->PopupMenu1->actions())
        popup << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(
        popup,
        (QStringList{QStringLiteral("Cancel"), QStringLiteral("-"), QStringLiteral("Copy"), QStringLiteral("Paste"),
                     QStringLiteral("-"), QStringLiteral("Select all"), QStringLiteral("Clear all")}));
}

void TestMainWindow::fileDialogsAreBuiltOnlyWhileOpenAndLeaveNoState_data()
{
    // The order of the filters counts: the first one must also be the one selected when the dialog
    // opens.
    QTest::addColumn<QString>("dialogName");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<bool>("startsInMessages");
    QTest::newRow("the form-file dialog offers form files first")
        << QStringLiteral("OpenDialog1")
        << QStringList{QStringLiteral("Form files (Postdata.att)"), QStringLiteral("ATT files (*.att)"),
                       QStringLiteral("all files (*)"), QStringLiteral("mail messages (*.eml)")}
        << false;
    QTest::newRow("the message dialog starts in the messages folder")
        << QStringLiteral("OpenDialog2")
        << QStringList{QStringLiteral("message (*.txt)"), QStringLiteral("all files (*)")} << true;
    QTest::newRow("the save dialog starts in the messages folder")
        << QStringLiteral("SaveDialog1") << QStringList{QStringLiteral("message.txt (*.txt)")} << true;
}

void TestMainWindow::fileDialogsAreBuiltOnlyWhileOpenAndLeaveNoState()
{
    QFETCH(QString, dialogName);
    QFETCH(QStringList, filters);
    QFETCH(bool, startsInMessages);
    const QString qtSettings = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/QtProject.conf");
    // Qt keeps its file dialog state in this file. Removing it first means that, if it exists at
    // the end, this dialog wrote it.
    QFile::remove(qtSettings);
    QVERIFY2(Form1->findChildren<QFileDialog *>().isEmpty(), "no file dialog exists before one is opened");

    // Everything is copied out inside the handler, because no dialog is left to ask after the
    // command returns.
    QStringList seenFilters;
    QString seenName;
    QString seenSelectedFilter;
    QString seenFolder;
    testsupport::ModalAnswer answer(
        [&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            seenName = dialog->objectName();
            seenFilters = dialog->nameFilters();
            seenSelectedFilter = dialog->selectedNameFilter();
            seenFolder = dialog->directory().absolutePath();
            dialog->reject();
        },
        "QFileDialog");
    if (dialogName == QLatin1String("OpenDialog1"))
        Form1->BitBtn1Click();
    else if (dialogName == QLatin1String("OpenDialog2"))
        Form1->Button1Click();
    else
        Form1->Button2Click();
    QVERIFY(answer.answered());
    QCOMPARE(seenName, dialogName);
    QCOMPARE(seenFilters, filters);
    QCOMPARE(seenSelectedFilter, filters.constFirst());
    // The form-file row makes no claim about its folder, so nothing is compared for it.
    if (startsInMessages)
        QCOMPARE(seenFolder, QDir(m_dir.path()).absoluteFilePath(QStringLiteral("messages")));
    QVERIFY2(Form1->findChildren<QFileDialog *>().isEmpty(), "the dialog is gone once it has closed");
    QVERIFY2(!QFile::exists(qtSettings), "Qt's dialog state is not written");
}

void TestMainWindow::infoShowsTheAboutBoxWithFocusOnOk()
{
    bool okHadFocus = false;
    bool pictureShown = false;
    testsupport::ModalAnswer answer(
        [&okHadFocus, &pictureShown](QWidget *w) {
            auto *about = qobject_cast<TForm3 *>(w);
            // Focus arrives through events, so the window is activated and the pending events are
            // run before it is checked.
            about->activateWindow();
            QCoreApplication::processEvents();
            // hasFocus() is true only in the active window. focusWidget() names the child that
            // would get the focus, which covers a desktop that did not activate the box.
            okHadFocus = about->OKButton->hasFocus() || about->focusWidget() == about->OKButton;
            pictureShown = !about->ProgramIcon->pixmap().isNull();
            about->OKButton->click();
        },
        "TForm3");
    Form1->Info1->trigger();
    QTRY_VERIFY(answer.answered());
    QCOMPARE(answer.seenTitle(), QStringLiteral("About"));
    QVERIFY(okHadFocus);
    QVERIFY2(pictureShown, "the About box shows the program's picture");
    QCOMPARE(Form3->Memo1->document()->blockCount(), 13);
}

void TestMainWindow::theAboutPanelHasALoweredOuterAndARaisedInnerBevel()
{
    // grab() renders the panel into a pixmap, so the form need not be on the screen.
    const QImage panel = Form3->Panel1->grab().toImage();
    const QPalette palette = Form3->Panel1->palette();
    const QRgb dark = palette.color(QPalette::Dark).rgb();
    const QRgb light = palette.color(QPalette::Light).rgb();
    // If the two colours were equal, the pixel checks below would pass whichever way the bevels
    // ran.
    QVERIFY(dark != light);
    // Samples are taken at the middle of each side, away from the corners where the light and dark
    // edges meet. Each bevel is one pixel wide: row 0 is the outer one and row 1 the inner.
    const int middleX = panel.width() / 2;
    const int middleY = panel.height() / 2;
    // Lowered outside: shadow above and on the left, light below and on the right.
    QCOMPARE(panel.pixel(middleX, 0), dark);
    QCOMPARE(panel.pixel(0, middleY), dark);
    QCOMPARE(panel.pixel(middleX, panel.height() - 1), light);
    QCOMPARE(panel.pixel(panel.width() - 1, middleY), light);
    // Raised inside: the other way round.
    QCOMPARE(panel.pixel(middleX, 1), light);
    QCOMPARE(panel.pixel(1, middleY), light);
    QCOMPARE(panel.pixel(middleX, panel.height() - 2), dark);
    QCOMPARE(panel.pixel(panel.width() - 2, middleY), dark);
}

void TestMainWindow::theFormsFontFitsEveryCaptionInItsPlace()
{
    // "MS Sans Serif" is substituted by a font of nearly its widths.
    QCOMPARE(QFontInfo(Form1->font()).family(), QStringLiteral("FreeSans"));
    // The ampersand marks the shortcut letter and is not drawn, so it must not count towards the
    // width.
    const auto textWidth = [](const QWidget *widget, const QString &text) {
        return widget->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&')));
    };
    // Each label of the About box ends before what stands to its right.
    const QList<std::pair<QLabel *, QWidget *>> pairs{{Form3->ProductName, Form3->Label1},
                                                      {Form3->Version, Form3->Label2},
                                                      {Form3->Copyright, Form3->Label3},
                                                      {Form3->Comments, Form3->Memo1}};
    for (const auto &[label, next] : pairs)
        QVERIFY2(label->x() + textWidth(label, label->text()) < next->x(), qPrintable(label->text()));
    // Every button's caption leaves a few pixels on either side.
    for (QWidget *form :
         {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2), static_cast<QWidget *>(Form3)}) {
        for (const QPushButton *button : form->findChildren<QPushButton *>()) {
            // An icon takes its own width and a gap of 4 from the caption. The 8 added below
            // stands for 4 pixels on each side: a button 105 wide with an icon 16 wide has room
            // for 85, so its caption may measure at most 77.
            const int room = button->width() - (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
            QVERIFY2(textWidth(button, button->text()) + 8 <= room, qPrintable(button->text()));
        }
    }
    // The memo shows its thirteen lines unwrapped, without a scroll bar.
    Form3->show();
    // The line counts below come from the layout, so the form has to be on the screen with its
    // real width first.
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
    for (QTextBlock block = Form3->Memo1->document()->begin(); block.isValid(); block = block.next())
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
    // A maximum of 0 means there is nothing to scroll to.
    QCOMPARE(Form3->Memo1->verticalScrollBar()->maximum(), 0);
    Form3->hide();
}

void TestMainWindow::exitEndsTheProgram()
{
    Form1->show();
    // A timer of 0 fires only once exec() is running. Quitting before that would have no effect,
    // and exec() would then wait for the guard.
    QTimer::singleShot(0, Form1, [] { Form1->Exit1->trigger(); });
    // Keeps a broken Exit from hanging the test: after 5 seconds the loop ends with code 1 and the
    // comparison with 0 fails.
    QTimer guard;
    guard.setSingleShot(true);
    bool timedOut = false;
    connect(&guard, &QTimer::timeout, &guard, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    guard.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!timedOut);
}

void TestMainWindow::theErrorBoxEndsItsTextWithAFullStop_data()
{
    // The rows follow one rule: a full stop is added when the last character's code is above that
    // of the full stop, 2E. So "x" (78) and "/" (2F) get one, while a quote (27), a closing
    // bracket (29) and the full stop itself do not.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a letter at the end gets a full stop")
        << QStringLiteral("Cannot open file x") << QStringLiteral("Cannot open file x.");
    QTest::newRow("a quote sorts before the full stop and stays last")
        << QStringLiteral("for 'path'") << QStringLiteral("for 'path'");
    QTest::newRow("a closing bracket stays last")
        << QStringLiteral("x (No such file)") << QStringLiteral("x (No such file)");
    QTest::newRow("a full stop is not doubled") << QStringLiteral("Done.") << QStringLiteral("Done.");
    QTest::newRow("a slash sorts after the full stop") << QStringLiteral("in /tmp/") << QStringLiteral("in /tmp/.");
    QTest::newRow("an empty message stays empty") << QString() << QString();
}

void TestMainWindow::theErrorBoxEndsItsTextWithAFullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(errorBoxText(message), shown);
}

void TestMainWindow::droppedFilesOpenAndDroppedTextIsInserted_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("an .att file is opened and decoded")
        << QStringLiteral("Postdata.att") << QString() << QByteArray("a=1\r\nb=x y");
    // The capital letters in the extension check that its case makes no difference.
    QTest::newRow("a .txt message is shown as it is")
        << QStringLiteral("note.TXT") << QString() << QByteArray("a=1&b=x+y");
    // E9 on its own is not valid UTF-8, so the name has to survive as a byte from the file system
    // through the URL and back.
    QTest::newRow("a file whose name is not UTF-8 is opened by its bytes")
        << nativepath::fromNative("caf\xE9.att") << QString() << QByteArray("a=1\r\nb=x y");
    QTest::newRow("dropped text is inserted as text")
        << QString() << QStringLiteral("typed+text") << QByteArray("typed+text");
}

void TestMainWindow::droppedFilesOpenAndDroppedTextIsInserted()
{
    QFETCH(QString, fileName);
    QFETCH(QString, text);
    QFETCH(QByteArray, shown);
    auto *mime = new QMimeData;
    // Every file has the same content, so the different results come from the extension alone.
    if (!fileName.isEmpty())
        mime->setUrls({fileUrl(writeFile(m_dir.filePath(fileName), "a=1&b=x+y"))});
    else
        mime->setText(text);
    Form1->show();
    // The drop goes to the viewport, the child widget of a text editor that receives mouse and
    // drop events.
    QVERIFY(testsupport::dropOn(Form1->RichEdit1->viewport(), *mime));
    QCOMPARE(Form1->RichEdit1->bytes(), shown);
    // dropOn() takes the data by reference and the test still owns it, unlike the data given to
    // the clipboard in the paste test.
    delete mime;
}

void TestMainWindow::standardShortcutsRunTheirCommands()
{
    Form1->show();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    {
        auto answer = chooseFile(QString());
        // The key is read from the action, so the test follows whatever shortcut the platform
        // gives the command.
        QTest::keySequence(Form1, Form1->load1->shortcut());
        QVERIFY2(answer.answered(), "Open shows the form-file dialog");
    }
    // The dialog took the activation, and the next shortcut reaches the window only after it has
    // it back.
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    {
        auto answer = chooseFile(QString());
        QTest::keySequence(Form1, Form1->saveastxt1->shortcut());
        QVERIFY2(answer.answered(), "Save shows the save dialog");
    }
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    {
        // Print shows the preview, where Ctrl+P prints and Escape closes.
        int printClicks = -1;
        // `printClicks` starts at -1 so that a handler that never ran can be told from one that
        // saw no click.
        bool closedByEscape = false;
        testsupport::ModalAnswer preview(
            [&](QWidget *w) {
                auto *dialog = qobject_cast<TForm2 *>(w);
                QSignalSpy print(dialog->Button2, &QPushButton::clicked);
                // There is no printer here, which the error box says.
                testsupport::ModalAnswer noPrinter([](QWidget *box) { box->close(); }, "QMessageBox");
                // A shortcut reaches only the active window, which a slow
                // (sanitizer) build may not have made the preview yet.
                if (!QTest::qWaitForWindowActive(dialog))
                    qWarning("the preview did not become the active window");
                QTest::keySequence(dialog, QKeySequence(Qt::CTRL | Qt::Key_P));
                printClicks = int(print.count());
                QTest::keyClick(dialog, Qt::Key_Escape);
                closedByEscape = !dialog->isVisible();
                // The print command returns only when the preview closes, so the preview is closed
                // here even if Escape failed; the check further down then reports it.
                if (!closedByEscape)
                    dialog->close();
            },
            "TForm2");
        QTest::keySequence(Form1, Form1->print1->shortcut());
        QVERIFY2(preview.answered(), "Print shows the print preview");
        QCOMPARE(printClicks, 1);
        QVERIFY(closedByEscape);
    }
    QVERIFY(!Form1->Exit1->shortcut().isEmpty());
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    // Only the signal is counted here, as no exec() is running. That the command ends the program
    // is checked in exitEndsTheProgram().
    QSignalSpy quit(Form1->Exit1, &QAction::triggered);
    QTest::keySequence(Form1, Form1->Exit1->shortcut());
    QCOMPARE(quit.count(), 1);
}

void TestMainWindow::eachCommandIsOneActionThatItsButtonAndEntriesShow()
{
    // Ties a command to the buttons and further menu entries that have to follow its state. Either
    // list may be empty, as both are for Paste1.
    struct Shown
    {
        QAction *command;
        QList<QPushButton *> buttons;
        QList<QAction *> entries;
    };
    const QList<Shown> commands{
        {Form1->load1, {Form1->BitBtn1}, {}},      {Form1->loadtxt1, {Form1->Button1}, {}},
        {Form1->saveastxt1, {Form1->Button2}, {}}, {Form1->Clear1, {Form1->Button3}, {Form1->Clearallp1}},
        {Form1->print1, {Form1->Button4}, {}},     {Form1->Paste1, {}, {}},
    };
    for (const Shown &shown : commands) {
        // One switch turns the command off everywhere it is shown, and on again.
        for (const bool enabled : {false, true}) {
            shown.command->setEnabled(enabled);
            for (QPushButton *button : shown.buttons)
                QVERIFY2(button->isEnabled() == enabled, qPrintable(button->text()));
            for (QAction *entry : shown.entries)
                QVERIFY2(entry->isEnabled() == enabled, qPrintable(entry->text()));
        }
    }
    // The published captions stay as they are.
    QCOMPARE(Form1->BitBtn1->text(), QStringLiteral("open Postdata.att"));
    QCOMPARE(Form1->load1->text(), QStringLiteral("Post&data"));
    QCOMPARE(Form1->Button3->text(), QStringLiteral("clear"));
    QCOMPARE(Form1->Clear1->text(), QStringLiteral("&Clear"));
    QCOMPARE(Form1->Clearallp1->text(), QStringLiteral("Clear all"));

    // The button and the context menu's entry run the command the menu bar's
    // entry runs.
    Form1->RichEdit1->setBytes("a=1");
    // std::function gives the two lambdas a common type, so one loop can run both ways of choosing
    // the command.
    for (const std::function<void()> &choose : std::initializer_list<std::function<void()>>{
             [] { Form1->Button3->click(); }, [] { Form1->Clearallp1->trigger(); }}) {
        // Answering No leaves the text in place, so the second round starts like the first and the
        // last check can expect "a=1".
        auto box = pressButton(QMessageBox::No);
        choose();
        QTRY_VERIFY(box.answered());
        QCOMPARE(box.seenText(), QStringLiteral("are you sure?"));
    }
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("a=1"));
}

void TestMainWindow::printShowsTheTextInTheEncodingOnTheScreen()
{
    // The first lines of the print preview's first page as drawn.
    const auto firstLines = [] {
        // Drawn afresh at each call from whatever the preview holds at that moment, so calls
        // before and after RecordMessage() can be compared pixel by pixel.
        QImage image(2101, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Form2->PrintPreview1->Page(1).play(painter, QRectF());
        return image;
    };
    // A Windows-1252 text ("caf\xE9") edited so that its bytes became valid
    // UTF-8: the editor shows "caf\u00C3\u00A9", and so does the print.
    Form1->RichEdit1->setBytes("caf\xE9");
    QCOMPARE(Form1->RichEdit1->encoding(), textcodec::Encoding::Windows1252);
    QTextCursor cursor(Form1->RichEdit1->document());
    cursor.movePosition(QTextCursor::End);
    // Selects the last letter, so that the insertion replaces it.
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    Form1->RichEdit1->insertAsUser(cursor, QStringLiteral("\u00C3\u00A9"));
    // In Windows-1252 the two inserted characters are the bytes C3 and A9, which read as UTF-8
    // would be the single letter just replaced.
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("caf\xC3\xA9"));
    // Closing the preview does not discard its pages, so firstLines() can still draw them
    // afterwards.
    testsupport::ModalAnswer preview([](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->reject(); }, "TForm2");
    Form1->print1->trigger();
    QTRY_VERIFY(preview.answered());
    const QImage printed = firstLines();

    // The same characters written in UTF-8, at the size the command prints.
    const QFont font = Form1->RichEdit1->font();
    // A font set in points reports a pixel size of -1, so only one set in pixels needs converting.
    // The size has to equal the command's, or the images would differ for that reason alone.
    const int points = font.pixelSize() > 0
        ? pagelayout::pointsFromPixels(font.pixelSize(), Form1->RichEdit1->logicalDpiY())
        : qRound(font.pointSizeF());
    // C3 83 and C2 A9 are the UTF-8 forms of the two characters the editor shows, so the image
    // must match the command's exactly.
    QVERIFY(RecordMessage(*Form2, QByteArray("caf\xC3\x83\xC2\xA9"), textcodec::Encoding::Utf8, points));
    QCOMPARE(printed, firstLines());
    // And not what a second guess from the bytes would print.
    QVERIFY(RecordMessage(*Form2, QByteArray("caf\xC3\xA9"), textcodec::Encoding::Utf8, points));
    QVERIFY(printed != firstLines());
}

// The moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
FORMWREN_TEST_MAIN_WITH_APP(TestMainWindow, TApplication)
#include "tst_mainwindow.moc"
