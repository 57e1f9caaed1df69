/*
 * Qt Test cases that write mail files to a temporary directory, open them in the main window and
 * check what the user then sees. Each case fixes the two pieces of state it watches, the editor's
 * bytes and the global RawText, then opens the file and compares both. openThrough turns a route
 * into the matching user action, and ModalAnswer objects set up beforehand deal with the dialogs
 * that this action brings up. Mails with one form must fill the editor, those with several must
 * fill the submissions table, and refused or cancelled ones must leave editor and RawText as they
 * were.
 */
#include "Application.h"
#include "ByteTextEdit.h"
#include "Globals.h"
#include "MailFixtures.h"
#include "TestFiles.h"
#include "TestProgram.h"
#include "TestSupport.h"
#include "SubmissionsModel.h"
#include "SubmissionsWindow.h"
#include "Unit1.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QTableView>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

using mailfixtures::attachment;
using mailfixtures::formMail;
using mailfixtures::formPartMail;
using mailfixtures::kFromAndDate;
using mailfixtures::multipartMail;

namespace {

enum class Route { CommandLine, OpenDialog, Drop };

// Opens `path` in the main window the way `route` says a user would.
void openThrough(Route route, const QString &path)
{
    switch (route) {
    case Route::CommandLine:
        // Program state is set before FormActivate is called, since the call is what acts on
        // StartupArgument; a path stored after it would not be opened here.
        testsupport::ProgramState::haveRunBefore();
        StartupArgument = path;
        Form1->FormActivate();
        return;
    case Route::OpenDialog: {
        // The answer has to exist before the click, because the dialog is modal and BitBtn1Click
        // does not come back until it is closed.
        testsupport::ModalAnswer answer(
            [path](QWidget *w) {
                auto *dialog = qobject_cast<QFileDialog *>(w);
                // The mail filter is offered; choose it as a user would.
                dialog->selectNameFilter(QStringLiteral("mail messages (*.eml)"));
                testsupport::typeAndAccept(dialog, path);
            },
            "QFileDialog");
        Form1->BitBtn1Click();
        // A failing QVERIFY returns from this helper alone. The calling test then carries on to
        // its own checks, so expect follow-on failures in its output.
        QVERIFY(answer.answered());
        return;
    }
    case Route::Drop: {
        QMimeData mime;
        // The drop carries a local file URL, as one from a file manager does, not the mail's text.
        mime.setUrls({QUrl::fromLocalFile(path)});
        Form1->show();
        testsupport::dropOn(Form1->RichEdit1->viewport(), mime);
        return;
    }
    }
}

} // namespace

// Lets Route be stored in a QVariant, which addColumn and QFETCH rely on. The macro has to stand
// at global scope, outside the unnamed namespace that holds the enum.
Q_DECLARE_METATYPE(Route)

// Opening a mail in the main window: by every route, with one, several or no
// form attachments, and damaged.
class TestMailWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init and cleanup around every data row, not just once per test function, so
    // each row gets a fresh start and end of m_program.
    void init();
    void cleanup();
    void aMailShowsItsAttachmentAsIfTheAttachmentWereOpened_data();
    void aMailShowsItsAttachmentAsIfTheAttachmentWereOpened();
    void severalAttachmentsOpenAsATableWhoseRowsShowInTheEditor_data();
    void severalAttachmentsOpenAsATableWhoseRowsShowInTheEditor();
    void aMailWithoutAFormOrDamagedSaysSoAndChangesNothing_data();
    void aMailWithoutAFormOrDamagedSaysSoAndChangesNothing();
    void aDamagedTransferEncodingIsShownAsFarAsItGoesWithAWarning();
    void aLongMailIsReadWhileTheWindowAnswersAndCanBeCancelled();

private:
    // Lives as long as the test object, so all rows share one path; the directory is removed when
    // the object is destroyed.
    QTemporaryDir m_dir;
    testsupport::ProgramState m_program;
};

void TestMailWindow::init() { m_program.start(m_dir.path()); }

void TestMailWindow::cleanup() { m_program.end(); }

void TestMailWindow::aMailShowsItsAttachmentAsIfTheAttachmentWereOpened_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QByteArray>("mail");
    QTest::addColumn<QByteArray>("attachmentBytes");
    // Covers a two-byte UTF-8 character, an escaped line break and a lone E9 byte, which is not
    // valid UTF-8.
    const QByteArray form = "name=J%C3%BCrgen&note=a%0D%0Ab&x=%E9";
    QTest::newRow("from the command line") << Route::CommandLine << formMail(form) << form;
    QTest::newRow("chosen in the open dialog") << Route::OpenDialog << formMail(form) << form;
    QTest::newRow("dropped on the window") << Route::Drop << formMail(form) << form;
    // One bare LF and one bare CR. The same bytes serve as the attachment file, so the mail must
    // give the result that loading such a file gives.
    const QByteArray lineBreaks = "a=1\nb=2\rc=3";
    QTest::newRow("line breaks of an 8-bit part are made CR LF as in a loaded file")
        << Route::Drop
        << multipartMail(kFromAndDate,
                         {{"Content-Type: application/x-www-form-urlencoded\r\n"
                           "Content-Transfer-Encoding: 8bit\r\n",
                           lineBreaks}})
        << lineBreaks;
    QTest::newRow("a mail with bare CR line ends")
        << Route::CommandLine << formMail(form).replace("\r\n", "\r") << form;
}

void TestMailWindow::aMailShowsItsAttachmentAsIfTheAttachmentWereOpened()
{
    QFETCH(Route, route);
    QFETCH(QByteArray, mail);
    QFETCH(QByteArray, attachmentBytes);
    // What opening the attachment itself shows.
    const QString attachmentPath = m_dir.filePath(QStringLiteral("Postdata.att"));
    testsupport::writeBytes(attachmentPath, attachmentBytes);
    // The expected values come from the program itself: the attachment is opened as a plain file
    // and its result kept, so the test asks for equal treatment and not for a fixed text.
    Form1->openAndDecode(attachmentPath);
    const QByteArray expectedShown = Form1->RichEdit1->bytes();
    const QByteArray expectedRaw = RawText;

    // Clears away the reference result. Without this, a mail that failed to open would leave it
    // standing and the comparisons below would pass.
    Form1->RichEdit1->setBytes("before");
    RawText.clear();
    const QString mailPath = m_dir.filePath(QStringLiteral("form.eml"));
    testsupport::writeBytes(mailPath, mail);
    openThrough(route, mailPath);
    QCOMPARE(Form1->RichEdit1->bytes(), expectedShown);
    QCOMPARE(RawText, expectedRaw);
}

void TestMailWindow::severalAttachmentsOpenAsATableWhoseRowsShowInTheEditor_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("mail");
    // Expected senders in table order, one for each form. Two forms in one mail repeat its sender;
    // the mbox has a different sender for each mail.
    QTest::addColumn<QStringList>("senders");
    // Named .txt on purpose: a mail is known by its content, not its name.
    QTest::newRow("a mail with two forms, opened from the dialog")
        << Route::OpenDialog << QStringLiteral("saved mail.txt")
        << multipartMail(kFromAndDate, {attachment("Postdata.att", "first=1"), attachment("second.att", "second=2+2")})
        << QStringList{QStringLiteral("Ana Lima <ana@example.org>"), QStringLiteral("Ana Lima <ana@example.org>")};
    QTest::newRow("an mbox of two mails, dropped")
        << Route::Drop << QStringLiteral("inbox")
        << "From x Tue Dec 15 10:00:00 2026\n" + formMail("one=1").replace("\r\n", "\n")
            + "\nFrom x Tue Dec 15 10:00:00 2026\n"
            + multipartMail("From: bo@example.org\r\n", {attachment("Postdata.att", "second=2+2")})
                  .replace("\r\n", "\n")
        << QStringList{QStringLiteral("Ana Lima <ana@example.org>"), QStringLiteral("bo@example.org")};
}

void TestMailWindow::severalAttachmentsOpenAsATableWhoseRowsShowInTheEditor()
{
    QFETCH(Route, route);
    QFETCH(QString, name);
    QFETCH(QByteArray, mail);
    QFETCH(QStringList, senders);
    const QString path = m_dir.filePath(name);
    testsupport::writeBytes(path, mail);
    Form1->RichEdit1->setBytes("keep+me");
    RawText = "earlier";
    openThrough(route, path);
    SubmissionsWindow *window = Form1->submissionsWindow();
    QVERIFY(window && window->isVisible());
    // The window may be visible while it is still reading, so the row count is meaningful only
    // after isReading turns false.
    QTRY_VERIFY(!window->isReading());
    QCOMPARE(window->model()->rowCount(), 2);
    QStringList seen;
    for (int row = 0; row < 2; ++row)
        seen << window->model()->index(row, 3).data().toString(); // from
    QCOMPARE(seen, senders);
    // The editor keeps its text until a row is chosen.
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("keep+me"));
    // Choosing the second row must load that form. RawText keeps the bytes as sent, second=2+2,
    // while the editor shows the decoded second=2 2, the plus having become a space.
    window->Table->setCurrentIndex(window->model()->index(1, 0));
    QTRY_COMPARE(RawText, QByteArray("second=2+2"));
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("second=2 2"));
}

void TestMailWindow::aMailWithoutAFormOrDamagedSaysSoAndChangesNothing_data()
{
    QTest::addColumn<QByteArray>("mail");
    QTest::addColumn<qint64>("holeAfter"); // the file is made that long with a hole; 0 for none
    QTest::addColumn<QString>("message");
    QTest::newRow("a mail without a form attachment")
        << multipartMail(kFromAndDate, {attachment("notes.txt", "a=1")}) << qint64(0)
        << QStringLiteral("The mail %1 has no form attachment.");
    // The form is 302 bytes long, so a cut 60 bytes after the start of the file name cannot reach
    // the end of the attachment.
    const QByteArray whole = formMail("a=" + QByteArray(300, 'x'));
    QTest::newRow("a mail cut inside its attachment")
        << whole.left(whole.indexOf("Postdata.att") + 60) << qint64(0)
        << QStringLiteral("Cannot read the mail %1 (it ends before its last part does)");
    // The first mail is whole and the second has nothing after its separator line, so the message
    // must name message 2, counting from one.
    QTest::newRow("an mbox with damage after its first mail")
        << QByteArray("From x Tue Dec 15 10:00:00 2026\nFrom: a@b\n\nbody\n\nFrom x Tue Dec 15 10:00:01 2026\n")
        << qint64(0) << QStringLiteral("Cannot read the mail %1 (message 2: it cannot be read as a mail message)");
    // 1 << 30 is 1,073,741,824 bytes, four times the 256 MiB limit. The file still begins with a
    // valid mail, so size is the only ground for refusing it.
    QTest::newRow("a mail of a gigabyte, mostly a hole, is refused unread")
        << formMail("a=1") << (qint64(1) << 30)
        << QStringLiteral("Cannot read the mail %1 (it is larger than 256 MiB, the limit for a mail file)");
    QTest::newRow("a mail of more than 100,000 header lines")
        << mailfixtures::mailWithHeaderLines(100000) << qint64(0)
        << QStringLiteral("Cannot read the mail %1 (the mail has more header lines than the limit of 100,000)");
}

void TestMailWindow::aMailWithoutAFormOrDamagedSaysSoAndChangesNothing()
{
    QFETCH(QByteArray, mail);
    QFETCH(qint64, holeAfter);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(QStringLiteral("bad.eml"));
    testsupport::writeBytes(path, mail);
    if (holeAfter > 0)
        QVERIFY(QFile::resize(path, holeAfter));
    Form1->RichEdit1->setBytes("keep+me");
    RawText = "earlier";
    // Both answers are set up before the click, as the file dialog and then the error box come up
    // while it is still being handled.
    auto errorBox = testsupport::ModalAnswer([](QWidget *w) { qobject_cast<QMessageBox *>(w)->accept(); },
                                             "QMessageBox");
    // Through the Postdata button: an mbox dropped goes to the Submissions
    // window instead.
    testsupport::ModalAnswer chooser(
        [path](QWidget *w) { testsupport::typeAndAccept(qobject_cast<QFileDialog *>(w), path); }, "QFileDialog");
    Form1->BitBtn1->click();
    QVERIFY(chooser.answered());
    QVERIFY(errorBox.answered());
    QCOMPARE(errorBox.seenTitle(), QStringLiteral("Formwren"));
    QCOMPARE(errorBox.seenText(), message.arg(QDir::toNativeSeparators(path)));
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("keep+me"));
    QCOMPARE(RawText, QByteArray("earlier"));
}

void TestMailWindow::aDamagedTransferEncodingIsShownAsFarAsItGoesWithAWarning()
{
    const QString path = m_dir.filePath(QStringLiteral("damaged.eml"));
    // The base64 text has 14 characters: three groups of four give nine bytes and the last two
    // characters give one more. Its two padding signs are missing, yet all ten bytes of the form
    // can be recovered.
    testsupport::writeBytes(path,
                            formPartMail("Content-Transfer-Encoding: base64\r\n"
                                         "Content-Disposition: attachment; filename=Postdata.att\r\n",
                                         "bm90ZT1hJTI2Yg"));
    auto warning = testsupport::ModalAnswer([](QWidget *w) { qobject_cast<QMessageBox *>(w)->accept(); },
                                            "QMessageBox");
    openThrough(Route::Drop, path);
    QVERIFY(warning.answered());
    QCOMPARE(warning.seenText(),
             QStringLiteral("The mail %1 is damaged in form attachment 1 (Postdata.att): base64 without its padding at "
                            "the end. It is shown as far as it could be decoded.")
                 .arg(QDir::toNativeSeparators(path)));
    // RawText holds the form with the transfer encoding removed but its own escape, %26, left in
    // place.
    QCOMPARE(RawText, QByteArray("note=a%26b"));
}

// A mail that takes GMime a while: the window goes on handling events while
// it is read, the progress dialog comes up, and its Cancel leaves the editor
// as it was.
void TestMailWindow::aLongMailIsReadWhileTheWindowAnswersAndCanBeCancelled()
{
    const QString path = m_dir.filePath(QStringLiteral("long.eml"));
    // As long as the limits allow, so that it takes seconds on any machine.
    QList<mailfixtures::Part> parts(24000, {"Content-Type: text/plain\r\nX-A: 1\r\nX-B: 2\r\n", "x"});
    parts.append(attachment("Postdata.att", "a=1"));
    testsupport::writeBytes(path, multipartMail(kFromAndDate + QByteArray("X-Filler: 12\r\n").repeated(25000), parts));
    Form1->RichEdit1->setBytes("keep+me");
    RawText = "earlier";
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, &ticker, [&ticks] { ++ticks; });
    // The timer fires only when events are handled, so a count above zero after the drop shows
    // that reading did not block the window.
    ticker.start(20);
    QString cancelled;
    auto cancel = testsupport::ModalAnswer(
        [&cancelled](QWidget *w) {
            // The name is copied here and compared after the drop, when the dialog itself may be
            // gone.
            cancelled = w->objectName();
            // The progress dialog's push button is its Cancel button, so no name is needed to find
            // it.
            w->findChild<QPushButton *>()->click();
        },
        "QProgressDialog", 30000);
    openThrough(Route::Drop, path);
    ticker.stop();
    QVERIFY(cancel.answered());
    QCOMPARE(cancelled, QStringLiteral("MailProgress"));
    QVERIFY2(ticks > 0, "the window handled no event while the mail was read");
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("keep+me"));
    QCOMPARE(RawText, QByteArray("earlier"));
}

// The moc include after this macro is needed because the Q_OBJECT class is declared in a source
// file and not in a header.
FORMWREN_TEST_MAIN_WITH_APP(TestMailWindow, TApplication)
#include "tst_mailwindow.moc"
