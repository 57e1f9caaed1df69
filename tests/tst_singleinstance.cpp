/*
 * Checks that one instance of the program serves later starts: they hand over their files or
 * tables and end with exit code 0. The first instance usually lives in this test process, where
 * its forms can be read, while the later ones run as real child processes. Both sides must make
 * progress together, so the waits keep this process's event loop turning. Two tests also run the
 * first instance as a child, one to kill it and one to let many starts compete.
 */
#include "Application.h"
#include "ByteTextEdit.h"
#include "Globals.h"
#include "InstanceLock.h"
#include "JustOne.h"
#include "SubmissionSetFixture.h"
#include "SubmissionsModel.h"
#include "SubmissionsWindow.h"
#include "TestFiles.h"
#include "TestProgram.h"
#include "TestSupport.h"
#include "Unit1.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

// Starts the real program as separate processes beside a first instance run
// by this test through the same start-up code, so what the first instance
// shows can be checked directly.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void aSecondStartHandsItsFileToTheFirstAndEnds();
    void aSecondStartWithoutAFileChangesNothing();
    void aSecondTableStartOpensItsTableInTheFirst();
    void aFileWhoseNameIsNotUtf8IsHandedOverByItsBytes();
    void aKilledFirstInstanceLeavesNoMark();
    void simultaneousStartsLeaveExactlyOneInstance();

private:
    static QString program() { return QStringLiteral(FORMWREN_EXE); }
    // Waits, handling events, until `process` ends; returns its exit code or -1.
    static int waitFor(QProcess &process, int timeoutMs = 20000);
    QTemporaryDir m_dir;
    testsupport::ProgramState m_program;
};

// Forms are not created here, because a test may need another process to become the first instance
// before them.
void TestSingleInstance::init() { m_program.reset(); }

void TestSingleInstance::cleanup() { m_program.end(); }

int TestSingleInstance::waitFor(QProcess &process, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Waiting must handle events: the first instance runs in this process and has to answer the
    // child. A blocking waitForFinished() would stop it from doing so.
    while (process.state() != QProcess::NotRunning && timer.elapsed() < timeoutMs)
        QTest::qWait(20);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    // An exit code means nothing after a crash, so a crash gives -1 as well, the same as a child
    // killed for taking too long.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void TestSingleInstance::aSecondStartHandsItsFileToTheFirstAndEnds()
{
    m_program.createForms();
    QVERIFY(Form1->XJustOne1->isFirstInstance());
    Form1->RichEdit1->setBytes("earlier text");
    Form1->showMinimized();

    // The later start names the file relative to its own working folder.
    testsupport::writeBytes(m_dir.filePath(QStringLiteral("Postdata.att")), "a=1&b=J%C3%BCrg+M");
    QProcess later;
    later.setWorkingDirectory(m_dir.path());
    later.start(program(), {QStringLiteral("Postdata.att")});
    QCOMPARE(waitFor(later), 0);
    // The shown text is decoded and has one field a line: "&" becomes a line break, "%C3%BC" the
    // two bytes C3 BC, and "+" a blank. RawText below keeps the data as it was in the file.
    QTRY_COMPARE(Form1->RichEdit1->bytes(), QByteArray("a=1\r\nb=J\xC3\xBCrg M"));
    QCOMPARE(RawText, QByteArray("a=1&b=J%C3%BCrg+M"));
    QTRY_VERIFY2(!Form1->isMinimized(), "the first instance's window is restored");
}

void TestSingleInstance::aFileWhoseNameIsNotUtf8IsHandedOverByItsBytes()
{
    m_program.createForms();
    QVERIFY(Form1->XJustOne1->isFirstInstance());
    // "caf\xE9.att", written as an archive of Latin-1 names would leave it.
    const QByteArray name = QFile::encodeName(m_dir.path()) + "/caf\xE9.att";
    // Made with the system call, so the lone byte E9 reaches the file system without passing
    // through a QString.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "a=1&b=2", 7), 7);
    ::close(fd);
    // Qt cannot pass such a name as an argument; the shell makes the byte.
    QProcess later;
    later.setWorkingDirectory(m_dir.path());
    // The program's path arrives as $0, and printf turns octal 351 into the byte E9 (3*64 + 5*8 +
    // 1 = 233). Through exec the program replaces the shell, so the exit code waited for is its
    // own.
    later.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf 'caf\\351.att')\""), program()});
    QCOMPARE(waitFor(later), 0);
    QTRY_COMPARE(Form1->RichEdit1->bytes(), QByteArray("a=1\r\nb=2"));
}

void TestSingleInstance::aSecondStartWithoutAFileChangesNothing()
{
    m_program.createForms();
    Form1->RichEdit1->setBytes("kept");
    QProcess later;
    later.start(program(), {});
    QCOMPARE(waitFor(later), 0);
    // Gives a late message time to arrive; comparing at once could pass before an unwanted change
    // was made.
    QTest::qWait(100);
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("kept"));
}

void TestSingleInstance::aSecondTableStartOpensItsTableInTheFirst()
{
    testsupport::ProgramState::haveRunBefore();
    m_program.createForms();
    QVERIFY(Form1->XJustOne1->isFirstInstance());
    Form1->RichEdit1->setBytes("kept");
    Form1->show();
    QTRY_VERIFY(Form1->startupWorkDone());

    // An mbox, a maildir and a folder, named relative to the later start's
    // working folder.
    const submissionfixtures::SubmissionSet set;
    QProcess later;
    later.setWorkingDirectory(set.path());
    later.start(
        program(),
        {QStringLiteral("--table"), QStringLiteral("inbox.mbox"), QStringLiteral("maildir"), QStringLiteral("saved")});
    QCOMPARE(waitFor(later), 0);
    QTRY_VERIFY(Form1->submissionsWindow() && Form1->submissionsWindow()->isVisible());
    SubmissionsWindow *window = Form1->submissionsWindow();
    // The window is visible while it still reads, so the row count is final only after reading
    // ends. The six rows are two from each of the three sources.
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 10000);
    QCOMPARE(window->model()->rowCount(), 6);
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("kept"));
}

void TestSingleInstance::aKilledFirstInstanceLeavesNoMark()
{
    QProcess first;
    first.start(program(), {});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY(InstanceLock::hasFirst(kApplicationTitle));
    // A probe that ends with 0 while the first still runs shows that the child really holds the
    // first place before it is killed.
    QProcess probe;
    probe.start(program(), {});
    QCOMPARE(waitFor(probe), 0);
    QVERIFY(first.state() == QProcess::Running);

    // On Unix this sends SIGKILL, so no clean-up code of the program runs. Waiting for the end
    // comes before the check, as the mark may stand while the process lives.
    first.kill();
    first.waitForFinished();
    QVERIFY(!InstanceLock::isMarked(kApplicationTitle));

    // Nothing of the killed instance stands in the way: this start is first.
    m_program.createForms();
    QVERIFY(Form1->XJustOne1->isFirstInstance());
    testsupport::writeBytes(m_dir.filePath(QStringLiteral("after.att")), "after=1");
    QProcess later;
    later.start(program(), {m_dir.filePath(QStringLiteral("after.att"))});
    QCOMPARE(waitFor(later), 0);
    QTRY_COMPARE(Form1->RichEdit1->bytes(), QByteArray("after=1"));
}

void TestSingleInstance::simultaneousStartsLeaveExactlyOneInstance()
{
    constexpr int kStarts = 20;
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < kStarts; ++i) {
        const QString file = m_dir.filePath(QStringLiteral("f%1.att").arg(i));
        testsupport::writeBytes(file, QByteArray("n=") + QByteArray::number(i));
        // The files and process objects are made in a loop of their own, so that the starts below
        // follow each other as closely as possible.
        starts.push_back(std::make_unique<QProcess>());
    }
    for (int i = 0; i < kStarts; ++i)
        starts[i]->start(program(), {m_dir.filePath(QStringLiteral("f%1.att").arg(i))});

    // All but one hand over and end with 0; one stays as the first instance.
    QElapsedTimer timer;
    timer.start();
    auto running = [&starts] {
        int n = 0;
        for (const auto &p : starts)
            n += p->state() != QProcess::NotRunning ? 1 : 0;
        return n;
    };
    while (running() > 1 && timer.elapsed() < 30000)
        QTest::qWait(50);
    // The loop above also ends when one process is left that is itself about to end. This pause
    // lets such a case show up as none running.
    QTest::qWait(300);
    int endedCleanly = 0;
    for (const auto &p : starts) {
        if (p->state() == QProcess::NotRunning && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0)
            ++endedCleanly;
    }
    // Counted before the remaining processes are killed, and compared after that: a failing
    // QCOMPARE leaves the function at once and would skip the killing. The expected result is 1
    // running and 19 ended.
    const int stillRunning = running();
    for (const auto &p : starts) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished();
        }
    }
    QCOMPARE(stillRunning, 1);
    QCOMPARE(endedCleanly, kStarts - 1);
}

FORMWREN_TEST_MAIN_WITH_APP(TestSingleInstance, TApplication)
#include "tst_singleinstance.moc"
