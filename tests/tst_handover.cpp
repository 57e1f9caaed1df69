// The real program started beside a first instance that this test runs
// through the same start-up code, so what the first instance shows can be
// checked directly: files that are not regular files, on every way into the
// program, and instances that must find each other when the runtime folder
// is unusable.

#include "Application.h"
#include "ByteTextEdit.h"
#include "Error.h"
#include "Globals.h"
#include "HelperProcess.h"
#include "IniFile.h"
#include "JustOne.h"
#include "TestFiles.h"
#include "TestProgram.h"
#include "TestSupport.h"
#include "Unit1.h"

#include <QDir>
#include <QPushButton>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The path is a string macro set when the test is built, so the later starts are real processes of
// the program.
QString program() { return QStringLiteral(FORMWREN_EXE); }

// A file of the kind a row names: "fifo", "device" or "folder".
QString specialFile(const QString &kind, const QString &folder)
{
    // Returned as it is, with nothing made in the folder. This device has no end, so code that
    // read it to the end would not come back.
    if (kind == QLatin1String("device"))
        return QStringLiteral("/dev/zero");
    const QString path = folder + QStringLiteral("/special ") + kind + QStringLiteral(".att");
    // The folder is shared by all rows, and several of them want the FIFO; mkfifo would fail on a
    // name that is already there. mkpath needs no such check, as it succeeds for an existing
    // folder.
    if (kind == QLatin1String("fifo") && !QFileInfo::exists(path))
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
    else if (kind == QLatin1String("folder"))
        QDir().mkpath(path);
    return path;
}

// Builds the expected wording, for a FIFO "Cannot open file <path> (not a regular file)". Both
// values go in with one arg call, so a percent sign within the path is not taken for a place to
// fill.
QString refusal(const QString &kind, const QString &path)
{
    return QStringLiteral("Cannot open file %1 (%2)")
        .arg(path,
             kind == QLatin1String("folder") ? QStringLiteral("Is a directory") : QStringLiteral("not a regular file"));
}

} // namespace

// This process plays the first instance: createForms makes Form1 here, and HelperProcess starts
// the real program next to it. The results are read from this process's Form1, RawText and message
// boxes.
class TestHandOver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void aHandedOverSpecialFileHoldsUpNeitherStart_data();
    void aHandedOverSpecialFileHoldsUpNeitherStart();
    void aSpecialFileIsRefusedOnEveryWayIn_data();
    void aSpecialFileIsRefusedOnEveryWayIn();
    void aLaterStartFindsTheFirstWhenTheRuntimeFolderIsUnusable_data();
    void aLaterStartFindsTheFirstWhenTheRuntimeFolderIsUnusable();

private:
    QTemporaryDir m_dir;
    testsupport::ProgramState m_program;
};

void TestHandOver::init()
{
    // Only resets. Each test calls createForms itself, because some have to change the environment
    // before the forms exist.
    m_program.reset();
    // Not a first run: the activation tasks associate nothing.
    m_program.haveRunBefore();
}

void TestHandOver::cleanup() { m_program.end(); }

void TestHandOver::aHandedOverSpecialFileHoldsUpNeitherStart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO that nobody writes") << QStringLiteral("fifo");
    QTest::newRow("a device") << QStringLiteral("device");
    QTest::newRow("a folder") << QStringLiteral("folder");
}

void TestHandOver::aHandedOverSpecialFileHoldsUpNeitherStart()
{
    QFETCH(QString, kind);
    const QString path = specialFile(kind, m_dir.path());
    m_program.createForms();
    // If this process were not the first instance, the later start would have nobody to hand its
    // file to and the test would prove nothing.
    QVERIFY(Form1->XJustOne1->isFirstInstance());
    // In place before the later start, so the box is met whenever it comes up; it is closed, and
    // its text kept for the comparison below.
    testsupport::ModalAnswer box([](QWidget *w) { w->close(); }, "QMessageBox", 30000);

    // The later start has its answer before the first instance opens
    // anything, and ends.
    testsupport::HelperProcess later(program(), {path});
    // Opening a FIFO for reading blocks until somebody opens it for writing. A later start that
    // opened the file itself would therefore run into this time limit.
    QVERIFY(later.finishedCleanly(30000));
    QTRY_VERIFY_WITH_TIMEOUT(box.answered(), 30000);
    // A folder is offered as a table; closing the question opens nothing.
    QCOMPARE(box.seenText(),
             kind == QLatin1String("folder")
                 ? QStringLiteral("%1 is a folder. Open the mails and forms in it as a table?").arg(path)
                 : refusal(kind, path));
    // Refused or declined, the file must leave no trace: no table window, no raw text and nothing
    // in the editor.
    QCOMPARE(Form1->submissionsWindow(), nullptr);
    QCOMPARE(RawText, QByteArray());
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray());
}

void TestHandOver::aSpecialFileIsRefusedOnEveryWayIn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("way");
    // The plain C strings are stored as QString by QTest's operator for const char *, which
    // matches the column types. The way picks the branch in the test; the two "open" ways share
    // the one with the file dialog.
    QTest::newRow("a FIFO named on the command line") << "fifo"
                                                      << "command line";
    QTest::newRow("a device named on the command line") << "device"
                                                        << "command line";
    QTest::newRow("a FIFO dropped on the window") << "fifo"
                                                  << "drop";
    QTest::newRow("a FIFO chosen to open as form data") << "fifo"
                                                        << "open Postdata.att";
    QTest::newRow("a device chosen to open as a message") << "device"
                                                          << "open .txt";
}

void TestHandOver::aSpecialFileIsRefusedOnEveryWayIn()
{
    QFETCH(QString, kind);
    QFETCH(QString, way);
    const QString path = specialFile(kind, m_dir.path());
    m_program.createForms();
    QString message;
    if (way == QLatin1String("command line")) {
        try {
            // FormActivate takes the file from this global, so it is set first. On this way the
            // failure comes out as an exception instead of a box; if nothing is thrown, message
            // stays empty and the comparison at the end fails.
            StartupArgument = path;
            Form1->FormActivate();
        } catch (const FileOpenError &error) {
            message = error.message();
        }
    } else if (way == QLatin1String("drop")) {
        // A drop is a command of the window: its failure is reported in the
        // error box before anything else may start.
        testsupport::ModalAnswer box([](QWidget *w) { w->close(); }, "QMessageBox", 30000);
        Form1->openDroppedFiles({path});
        // Checked without waiting: the box has to be over by the time openDroppedFiles returns.
        QVERIFY(box.answered());
        message = box.seenText();
    } else {
        // Both answers are set up before the click, as the file dialog and then the error box can
        // come up while the click is still being handled.
        testsupport::ModalAnswer choose([&path](QWidget *w) { testsupport::typeAndAccept(w, path); }, "QFileDialog");
        testsupport::ModalAnswer box([](QWidget *w) { w->close(); }, "QMessageBox", 30000);
        (way == QLatin1String("open .txt") ? Form1->Button1 : Form1->BitBtn1)->click();
        QTRY_VERIFY_WITH_TIMEOUT(box.answered(), 30000);
        QVERIFY(choose.answered());
        message = box.seenText();
    }
    // One wording for all the ways in, whether it came from the exception or from a box.
    QCOMPARE(message, refusal(kind, path));
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray());
}

void TestHandOver::aLaterStartFindsTheFirstWhenTheRuntimeFolderIsUnusable_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("no runtime folder, and another user took the temporary folder's name") << QStringLiteral("taken");
    QTest::newRow("a runtime folder too deep for a socket address") << QStringLiteral("deep");
}

void TestHandOver::aLaterStartFindsTheFirstWhenTheRuntimeFolderIsUnusable()
{
    QFETCH(QString, situation);
    // Optionals, so that a variable can be set inside a branch and still hold until the test
    // returns, past the start of the second process.
    std::optional<testsupport::ScopedVariable> runtime;
    std::optional<testsupport::ScopedVariable> temporary;
    if (situation == QLatin1String("taken")) {
        runtime.emplace("XDG_RUNTIME_DIR", QByteArray());
        const QString shared = m_dir.filePath(QStringLiteral("tmp"));
        // The name is made of the user's number, for example formwren-1000 for user 1000, inside
        // the folder that TMPDIR names below.
        const QString squatted = shared + QStringLiteral("/formwren-") + QString::number(::getuid());
        QVERIFY(QDir().mkpath(squatted));
        ::chmod(QFile::encodeName(shared).constData(), 01777);
        ::chmod(QFile::encodeName(squatted).constData(), 0700);
        // Only root may give a folder to another user. In a run as an ordinary user the folder
        // keeps its owner, and just the name is taken.
        if (::getuid() == 0)
            QVERIFY(::chown(QFile::encodeName(squatted).constData(), 65534, 65534) == 0);
        temporary.emplace("TMPDIR", QFile::encodeName(shared));
    } else {
        // A Unix socket address holds 108 bytes on Linux, so this one name of 110 characters is
        // too long before the rest of the path is added. A file name may have up to 255 bytes, so
        // the folder itself can be made.
        const QString deep = m_dir.filePath(QString(110, QLatin1Char('r')));
        QVERIFY(QDir().mkpath(deep));
        ::chmod(QFile::encodeName(deep).constData(), 0700);
        runtime.emplace("XDG_RUNTIME_DIR", QFile::encodeName(deep));
    }

    // Comes after the environment is changed, so that the first instance already meets the
    // unusable folder when it is set up.
    m_program.createForms();
    QVERIFY(Form1->XJustOne1->isFirstInstance());
    // value_or supplies an empty Failure when there is no error, so that putting the message
    // together does no harm in the good case.
    QVERIFY2(!Form1->XJustOne1->markError(), qPrintable(Form1->XJustOne1->markError().value_or(Failure{}).reason));
    const QString file = m_dir.filePath(QStringLiteral("Postdata.att"));
    testsupport::writeBytes(file, "where=" + situation.toUtf8());
    testsupport::HelperProcess later(program(), {file});
    QVERIFY(later.finishedCleanly(30000));
    // The text appears in this process's editor, which shows that the file was handed over and not
    // opened in a window of the later start. It has no escapes, so the decoded text equals the
    // file's bytes.
    QTRY_COMPARE_WITH_TIMEOUT(Form1->RichEdit1->bytes(), "where=" + situation.toUtf8(), 10000);
}

FORMWREN_TEST_MAIN_WITH_APP(TestHandOver, TApplication)
#include "tst_handover.moc"
