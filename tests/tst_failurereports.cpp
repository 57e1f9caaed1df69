// Failures reach the user through the program's one reporting path from
// every place where Qt hands control to the program: start-up, its command
// line and where the windows are built, and a drop on the main window
// outside its editor. A
// reporter installed by the test stands in for the error box and records
// what it is given; a failure that took another way (unwinding through Qt's
// code to the application object's last-resort catcher, which shows a box
// of its own) leaves the record empty and shows a box, which the test closes.

#include "Application.h"
#include "ByteTextEdit.h"
#include "CommandGuard.h"
#include "Globals.h"
#include "RecordingReporter.h"
#include "Startup.h"
#include "TestProgram.h"
#include "TestSupport.h"
#include "Unit1.h"

#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <new>

namespace {

// Closes any error box that a failure outside the guard would show, so that
// the test goes on and sees that it appeared.
testsupport::ModalAnswer closeAnyErrorBox()
{
    return testsupport::ModalAnswer([](QWidget *box) { box->close(); }, "QMessageBox", 2000);
}

} // namespace

class TestFailureReports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_program.reset(); }
    void cleanup() { m_program.end(); }
    void runningOutOfMemoryWhileTheWindowsAreBuiltIsReported();
    void aTableOptionWithoutAPathIsReportedAndNoWindowIsMade();
    void aFileDroppedOnTheWindowThatCannotBeReadIsReportedByTheGuard_data();
    void aFileDroppedOnTheWindowThatCannotBeReadIsReportedByTheGuard();

private:
    testsupport::ProgramState m_program;
};

void TestFailureReports::runningOutOfMemoryWhileTheWindowsAreBuiltIsReported()
{
    testsupport::RecordingReporter reporter(&showErrorBox);
    auto box = closeAnyErrorBox();
    bool built = false;
    // The main window exists and a later window's allocation fails.
    const auto failingForms = [&built] {
        Form1 = new TForm1;
        built = true;
        throw std::bad_alloc();
    };
    int exitCode = -1;
    try {
        exitCode = RunFormwren({}, failingForms);
    } catch (const std::bad_alloc &) {
        QFAIL("running out of memory escaped the start-up handler");
    }
    QVERIFY(built);
    QCOMPARE(exitCode, 0);
    QCOMPARE(reporter.reports, QStringList{QStringLiteral("Out of memory")});
    QVERIFY(!box.answered());
    QVERIFY2(Form1 == nullptr, "the windows built before the failure are destroyed");
}

void TestFailureReports::aTableOptionWithoutAPathIsReportedAndNoWindowIsMade()
{
    testsupport::RecordingReporter reporter(&showErrorBox);
    auto box = closeAnyErrorBox();
    bool built = false;
    const int exitCode = RunFormwren({QStringLiteral("--table")}, [&built] {
        built = true;
        CreateForms();
    });
    QCOMPARE(exitCode, kUsageExitCode);
    QCOMPARE(reporter.reports,
             QStringList{QStringLiteral("The option --table needs at least one mailbox, maildir, "
                                        "folder or file: formwren --table PATH...")});
    QVERIFY(!box.answered());
    QVERIFY(!built);
    QVERIFY(StartupTable.isEmpty());
}

void TestFailureReports::aFileDroppedOnTheWindowThatCannotBeReadIsReportedByTheGuard_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a plain name") << QByteArray("gone.att") << QStringLiteral("gone.att");
    QTest::newRow("a name that is not UTF-8 shows its stray byte")
        << QByteArray("gon\xE9.att") << QStringLiteral("gon\\xE9.att");
}

void TestFailureReports::aFileDroppedOnTheWindowThatCannotBeReadIsReportedByTheGuard()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    const QByteArray missing = QFile::encodeName(dir.path()) + '/' + name;
    m_program.createForms();
    Form1->RichEdit1->setBytes("kept");
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    testsupport::RecordingReporter reporter(&showErrorBox);
    auto box = closeAnyErrorBox();

    QMimeData mime;
    mime.setUrls({QUrl::fromEncoded("file://" + missing.toPercentEncoding("/"))});
    // On the window itself, not on the editor, which hands its drops over
    // through a guarded connection of its own.
    const QPoint at(Form1->Image1->geometry().center());
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Form1, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Form1, &drop);
    QCoreApplication::processEvents();

    QCOMPARE(reporter.reports.size(), 1);
    QCOMPARE(reporter.reports.constFirst(),
             QStringLiteral("Cannot open file %1/%2 (No such file or directory)").arg(dir.path(), shown));
    QVERIFY(!box.answered());
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("kept"));
    m_program.end();
}

FORMWREN_TEST_MAIN_WITH_APP(TestFailureReports, TApplication)
#include "tst_failurereports.moc"
