/*
 * Runs a private cupsd with four queues and prints recorded messages through them from the dialog
 * and the preview. initTestCase starts the scheduler and creates the queues once for all tests,
 * and CUPS_SERVER directs both the command line tools and the CUPS library in this process to the
 * private socket. The queues use a shell script as backend, which leaves a job as a file in the
 * "out" folder; pdfinfo and pdftotext read that file back, and lpstat tells which jobs a queue
 * had. If the tools are missing or the scheduler does not come up, the tests are skipped.
 */
#include "Error.h"
#include "HelperProcess.h"
#include "MessagePrinting.h"
#include "PrintPreview.h"
#include "PrintFixtures.h"
#include "TestSupport.h"
#include "Unit2.h"

#include <QProcess>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>

#include <csignal>
#include <sys/prctl.h>

namespace {

// A backend that copies each job into the file its device URI names.
constexpr char kCaptureBackend[] = R"(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct capture "Unknown" "Formwren test capture"'; exit 0; fi
out="${DEVICE_URI#capture:}"
if [ $# -ge 6 ]; then cat "$6" > "$out.part"; else cat > "$out.part"; fi
mv "$out.part" "$out"
)";

QByteArray message(int lines)
{
    QByteArray text;
    for (int i = 1; i <= lines; ++i)
        text += "queue line " + QByteArray::number(i) + "\r\n";
    return text;
}

// Stops at the first step that fails, so true means that the file was opened, written in full and
// given its permissions.
bool writeFile(const QString &path, const QByteArray &content, QFile::Permissions permissions)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.setPermissions(permissions);
}

} // namespace

// Prints through a private CUPS scheduler that this test starts and stops:
// its own configuration, spool and socket in a temporary folder, so that a
// printing service of the machine is neither used nor disturbed.
class TestPrintCups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void printsThroughAQueue();
    void aQueueThatRejectsJobsIsAnError();
    void aQueueThatVanishedIsAnError();
    void aStoppedPrintSendsNoJob();

private:
    // Tells only whether the program ended normally with exit code 0; its output is dropped.
    bool admin(const QString &program, const QStringList &arguments);
    // Returns what the program wrote to standard output, or an empty string if it could not run,
    // took longer than 30 seconds or failed.
    QString run(const QString &program, const QStringList &arguments);
    // Fills `why` only when it returns false; the text becomes the reason for skipping.
    bool startScheduler(QString &why);

    // Declared before m_scheduler and so destroyed after it: the folder is removed once the
    // process object is gone. The socket lies in this folder, and as a Unix socket path holds only
    // about a hundred bytes, the template has to stay short.
    QTemporaryDir m_root{QStringLiteral("/tmp/formwren-cups-XXXXXX")};
    QProcess m_scheduler;
    QString m_socket;
};

// Builds the folder tree and both configuration files, starts cupsd and waits until it answers.
// The order matters: the files must exist before the start, and CUPS_SERVER must be set before
// lpstat asks for the scheduler.
bool TestPrintCups::startScheduler(QString &why)
{
    const QString cupsd = QStringLiteral("/usr/sbin/cupsd");
    if (!QFileInfo(cupsd).isExecutable()) {
        why = QStringLiteral("cupsd is not installed");
        return false;
    }
    const QString root = m_root.path();
    // QTemporaryDir creates its folder for the owner alone. Others get read and enter rights here,
    // so that processes the scheduler runs as another user can reach what lies below.
    QFile::setPermissions(root,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                              | QFile::ReadOther | QFile::ExeOther);
    // "bin/backend" also creates "bin", which becomes the scheduler's ServerBin.
    for (const char *folder : {"spool", "tmp", "state", "cache", "log", "out", "bin/backend"})
        QDir(root).mkpath(QString::fromLatin1(folder));
    // Qt keeps the rights for owner, user, group and others in one hex digit each, so 0x7777
    // grants all of them to everybody. The backend can then create its output here whichever user
    // it runs as.
    QFile::setPermissions(root + QStringLiteral("/out"), QFile::Permissions(0x7777));
    // ServerBin points to the private "bin" folder, so the installed filters and helpers have to
    // be linked into it to be found. The backend folder is left out of the list: the capture
    // script is the only backend this scheduler has.
    for (const char *part : {"filter", "daemon", "notifier", "monitor", "cgi-bin", "driver"}) {
        const QString installed = QStringLiteral("/usr/lib/cups/") + QString::fromLatin1(part);
        if (QFileInfo::exists(installed))
            QFile::link(installed, root + QStringLiteral("/bin/") + QString::fromLatin1(part));
    }
    // Owner-only, so the scheduler runs it as the user it runs as.
    writeFile(root + QStringLiteral("/bin/backend/capture"), kCaptureBackend,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    m_socket = root + QStringLiteral("/cups.sock");
    // Listens on the socket file alone, with no network port. Requests need no authentication, so
    // lpadmin and cupsreject run without asking for a password.
    const QString server = QStringLiteral("Listen %1\n"
                                          "LogLevel info\n"
                                          "WebInterface No\n"
                                          "Browsing No\n"
                                          "DefaultAuthType None\n"
                                          "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                          "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                          "    Allow all\n  </Limit>\n</Policy>\n")
                               .arg(m_socket);
    // arg() replaces each %1, so all the folders named with it lie under the temporary root; only
    // DataDir is the installed one.
    const QString files = QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nStateDir %1/state\n"
                                         "CacheDir %1/cache\nServerBin %1/bin\nDataDir /usr/share/cups\n"
                                         "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                         "PageLog %1/log/page_log\nFileDevice Yes\nSystemGroup root\n")
                              .arg(root);
    writeFile(root + QStringLiteral("/cupsd.conf"), server.toUtf8(), QFile::ReadOwner | QFile::WriteOwner);
    writeFile(root + QStringLiteral("/cups-files.conf"), files.toUtf8(), QFile::ReadOwner | QFile::WriteOwner);

    // The scheduler ends with this test, even if the test crashes.
    m_scheduler.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // Error output is merged in, so that readAll() below can show it when the start fails.
    m_scheduler.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground. Otherwise it would detach itself, and m_scheduler would
    // follow a process that has already ended.
    m_scheduler.start(cupsd,
                      {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                       QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
    if (!m_scheduler.waitForStarted(10000)) {
        why = QStringLiteral("cupsd could not be started: ") + m_scheduler.errorString();
        return false;
    }
    // Set for this process and inherited by the tools it starts. CUPS takes a value that begins
    // with a slash as the path of a socket.
    qputenv("CUPS_SERVER", QFile::encodeName(m_socket));
    // Tries up to 100 times with a pause of 100 ms, so the pauses add up to about ten seconds.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // A scheduler that has ended, for instance over its configuration, will not answer any
        // more, so the reason is collected at once.
        if (m_scheduler.state() != QProcess::Running)
            break;
        // The socket file can exist before the scheduler answers requests, so lpstat has to
        // succeed as well.
        if (QFileInfo::exists(m_socket) && admin(QStringLiteral("lpstat"), {QStringLiteral("-r")}))
            return true;
        QTest::qWait(100);
    }
    // The last 800 bytes of the log go into the reason, after whatever cupsd wrote to its output.
    QFile log(root + QStringLiteral("/log/error_log"));
    log.open(QIODevice::ReadOnly);
    why = QStringLiteral("cupsd did not come up: ") + QString::fromLocal8Bit(m_scheduler.readAll())
        + QString::fromLocal8Bit(log.readAll().right(800));
    return false;
}

QString TestPrintCups::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished() also returns false when the program could not be started, so that case
    // ends here too.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool TestPrintCups::admin(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Creates one queue per test, so that no test sees the jobs or the state of another. All four
// exist before the first test runs.
void TestPrintCups::initTestCase()
{
    FORMWREN_SKIP_WITHOUT({QStringLiteral("lpadmin"), QStringLiteral("lpstat"), QStringLiteral("cupsreject"),
                           QStringLiteral("pdfinfo"), QStringLiteral("pdftotext")},
                          {QStringLiteral("/usr/sbin")});
    QVERIFY(m_root.isValid());
    QString why;
    if (!startScheduler(why))
        QSKIP(qPrintable(why));
    // With a folder given, findExecutable() looks only there and not in PATH.
    const QString lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin")});
    const QString out = m_root.path() + QStringLiteral("/out/job.pdf");
    // -E after -p enables the queue and makes it accept jobs. The part after "capture:" is the
    // path the backend writes to.
    QVERIFY(admin(lpadmin,
                  {QStringLiteral("-p"), QStringLiteral("formwren-file"), QStringLiteral("-v"),
                   QStringLiteral("capture:") + out, QStringLiteral("-E")}));
    QVERIFY(admin(lpadmin,
                  {QStringLiteral("-p"), QStringLiteral("formwren-closed"), QStringLiteral("-v"),
                   QStringLiteral("capture:/dev/null"), QStringLiteral("-E")}));
    QVERIFY(admin(lpadmin,
                  {QStringLiteral("-p"), QStringLiteral("formwren-gone"), QStringLiteral("-v"),
                   QStringLiteral("capture:/dev/null"), QStringLiteral("-E")}));
    QVERIFY(
        admin(lpadmin,
              {QStringLiteral("-p"), QStringLiteral("formwren-stopped"), QStringLiteral("-v"),
               QStringLiteral("capture:") + m_root.path() + QStringLiteral("/out/stopped.pdf"), QStringLiteral("-E")}));
    // The queue stays known and enabled but refuses new jobs, which separates this case from a
    // queue that is gone.
    QVERIFY(admin(QStringLiteral("cupsreject"), {QStringLiteral("formwren-closed")}));
}

void TestPrintCups::cleanupTestCase()
{
    // Nothing is left to end if the scheduler never started or has already stopped.
    if (m_scheduler.state() == QProcess::NotRunning)
        return;
    // Asks cupsd to end and kills it only after ten seconds without success. Waiting here keeps it
    // from using the temporary folder while that is being removed.
    m_scheduler.terminate();
    if (!m_scheduler.waitForFinished(10000)) {
        m_scheduler.kill();
        m_scheduler.waitForFinished(5000);
    }
}

void TestPrintCups::printsThroughAQueue()
{
    TForm2 dialog;
    RecordMessage(dialog, message(80), textcodec::Encoding::Utf8, 8);
    QCOMPARE(dialog.PrintPreview1->TotalPages(), 2);
    dialog.Printer().setPrinterName(QStringLiteral("formwren-file"));
    // The native format shows that the print goes to the queue; a PDF format would write a file
    // without the scheduler.
    QCOMPARE(dialog.Printer().outputFormat(), QPrinter::NativeFormat);
    dialog.Button2Click();
    QCOMPARE(dialog.PrintPreview1->State(), PreviewState::Idle);

    const QString out = m_root.path() + QStringLiteral("/out/job.pdf");
    // The job is processed by another process after Button2Click() returns, hence the wait. The
    // backend writes to a ".part" file and renames it at the end, so a file with this name is
    // complete.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(out), 30000);
    const QString info = run(QStringLiteral("pdfinfo"), {out});
    // The line break after the number keeps "20" or "21" from matching as 2.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
    const QString text = run(QStringLiteral("pdftotext"), {out, QStringLiteral("-")});
    QVERIFY(text.contains(QStringLiteral("queue line 80")));
    QVERIFY(text.contains(QStringLiteral("Printed by Formwren")));
    // lpstat names a job by its queue and a number, so the dash after the queue name below stands
    // for a real job.
    const QString done = run(
        QStringLiteral("lpstat"),
        {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), QStringLiteral("formwren-file")});
    QVERIFY2(done.contains(QStringLiteral("formwren-file-")), qPrintable(done));
}

void TestPrintCups::aQueueThatRejectsJobsIsAnError()
{
    TForm2 dialog;
    RecordMessage(dialog, message(5), textcodec::Encoding::Utf8, 8);
    dialog.Printer().setPrinterName(QStringLiteral("formwren-closed"));
    // Shows that the name was taken over, so that the error below comes from the queue and not
    // from a name that was ignored.
    QCOMPARE(dialog.Printer().printerName(), QStringLiteral("formwren-closed"));
    try {
        dialog.Button2Click();
        QFAIL("a queue that rejects jobs was reported as printed");
    } catch (const PrintError &error) {
        QCOMPARE(error.message(), QStringLiteral("The printer \"formwren-closed\" is not accepting jobs"));
    }
    QCOMPARE(dialog.PrintPreview1->State(), PreviewState::Idle);
}

// The queue has to exist while its name is chosen and is deleted only afterwards, so the loss is
// noticed at printing. It is not created again, so no other test can use it.
void TestPrintCups::aQueueThatVanishedIsAnError()
{
    TForm2 dialog;
    RecordMessage(dialog, message(5), textcodec::Encoding::Utf8, 8);
    dialog.Printer().setPrinterName(QStringLiteral("formwren-gone"));
    QCOMPARE(dialog.Printer().printerName(), QStringLiteral("formwren-gone"));
    const QString lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin")});
    QVERIFY(admin(lpadmin, {QStringLiteral("-x"), QStringLiteral("formwren-gone")}));
    try {
        dialog.Button2Click();
        QFAIL("a queue that no longer exists was reported as printed");
    } catch (const PrintError &error) {
        QCOMPARE(error.message(), QStringLiteral("The printer \"formwren-gone\" is not available"));
    }
}

void TestPrintCups::aStoppedPrintSendsNoJob()
{
    TForm2 dialog;
    RecordMessage(dialog, message(300), textcodec::Encoding::Utf8, 8);
    QCOMPARE(dialog.PrintPreview1->TotalPages(), 6);
    dialog.Printer().setPrinterName(QStringLiteral("formwren-stopped"));
    // "all" lists waiting and completed jobs, so a job counts even if it is already finished when
    // lpstat runs.
    const QStringList everyJob = {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"),
                                  QStringLiteral("formwren-stopped")};
    const QString out = m_root.path() + QStringLiteral("/out/stopped.pdf");

    // Stopped after two of six pages: nothing reaches the queue, and that
    // is no error.
    StoppingProgress stopped(2);
    QVERIFY_THROWS_NO_EXCEPTION(dialog.PrintPreview1->PrintAll(&stopped));
    // No report follows the one for page 2, although four pages were left.
    QCOMPARE(stopped.reports, (std::vector<qint64>{1, 2}));
    QCOMPARE(dialog.PrintPreview1->State(), PreviewState::Idle);
    // Has to come before the complete print below, which puts a job on this same queue.
    QCOMPARE(run(QStringLiteral("lpstat"), everyJob), QString());

    // The same pages printed to the end make exactly one job.
    StoppingProgress whole(0);
    dialog.PrintPreview1->PrintAll(&whole);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(out), 30000);
    const QString jobs = run(QStringLiteral("lpstat"), everyJob);
    QCOMPARE(jobs.count(QStringLiteral("formwren-stopped-")), 1);
    const QString info = run(QStringLiteral("pdfinfo"), {out});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+6\\n"))), qPrintable(info));
}

FORMWREN_TEST_MAIN(TestPrintCups)
#include "tst_printcups.moc"
