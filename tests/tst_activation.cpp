/*
 * Checks what the main window's start-of-work jobs leave behind in the settings file, the
 * registry, InstallPath, the editor and the status line. A test first lays out files, registry
 * values and globals such as StartupArgument, then sets the jobs off by calling
 * Form1->FormActivate() or by showing the window. A shown window works through the event loop, so
 * those tests poll for the result. The first run's association has its own thread and must be
 * waited for before the registry is read. Two tests run the built program as separate processes in
 * folders of their own and judge it by exit code, output and files.
 */
#include "Application.h"
#include "ByteTextEdit.h"
#include "Error.h"
#include "Globals.h"
#include "InstancePlatform.h"
#include "HelperProcess.h"
#include "IniFile.h"
#include "JustOne.h"
#include "MILAssociate.h"
#include "MRegistry.h"
#include "StatusLine.h"
#include "SubmissionsWindow.h"
#include "RecordingReporter.h"
#include "RegistryStore.h"
#include "TestFiles.h"
#include "TestProgram.h"
#include "TestSupport.h"
#include "Unit1.h"
#include "Unit4.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QStandardPaths>

#include <optional>

namespace {

// Resolves the same bare name the tests give to TIniFile, so raw byte checks and ReadString look
// at one file. It is worked out on each call because it depends on the environment, which the
// tests point at their own folders.
QString settingsPath() { return TIniFile::resolve(QStringLiteral("formwren.ini")); }

// The file type that HKEY_CLASSES_ROOT names for ".ATT", or "" when none.
QString registeredType()
{
    // vString is cleared before the read, so an empty result means that nothing was found and not
    // that an old value was left in place.
    TMRegistry registry;
    registry.Root = MRegistryRoot::HKEYCLASSESROOT;
    registry.Fonction = MRegistryFonction::Read;
    registry.Key = QStringLiteral(".ATT");
    registry.vString.clear();
    registry.Execute();
    return registry.vString;
}

// Writes the "path" value of the install key. The callback runs after the key and value name are
// set and before Execute(), so it can supply the data and also override what was set: one caller
// renames the value to "other", another changes the type to an integer.
void writeInstallPath(const std::function<void(TMRegistry &)> &setValue)
{
    TMRegistry registry;
    registry.Root = MRegistryRoot::HKEYLOCALMACHINE;
    registry.Fonction = MRegistryFonction::Write;
    registry.Key = QStringLiteral("Software\\Brenholt\\Tovalen");
    registry.ValueName = QStringLiteral("path");
    setValue(registry);
    registry.Execute();
}

} // namespace

// The start-of-work jobs of the main window, through the real window, and
// the whole start of the real program as separate processes.
class TestActivation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each test function and around each data row too,
    // so a row does not see the settings or registry that the row before it wrote.
    void init();
    void cleanup();

    void aFirstRunWritesTheFlagAndAssociates();
    void aLaterRunTouchesNeitherTheFlagNorTheAssociation();
    // Qt Test pairs a function with the one of the same name plus "_data" and runs it once per
    // row. Renaming one without the other breaks the pair.
    void anyFlagButZeroIsAFirstRun_data();
    void anyFlagButZeroIsAFirstRun();
    void theAssociationSettingsAreMadeOnEveryStart();
    void theInstallFolderComesFromTheRegistry_data();
    void theInstallFolderComesFromTheRegistry();
    void aFileArgumentIsShownDecoded();
    void aMissingFileArgumentShowsTheErrorAndLeavesTheEditorEmpty();
    void anUnreadableInstallFolderIsReportedAndTheFileStillOpens_data();
    void anUnreadableInstallFolderIsReportedAndTheFileStillOpens();
    void anUnwritableSettingsFileStopsTheJobs();
    void aSettingsFileThatCannotBeReadIsKeptAndSaid_data();
    void aSettingsFileThatCannotBeReadIsKeptAndSaid();
    void aStartThatCannotTakeTheMarkSaysItRunsAlone_data();
    void aStartThatCannotTakeTheMarkSaysItRunsAlone();
    void aFolderNamedForAFileIsOfferedAsATable_data();
    void aFolderNamedForAFileIsOfferedAsATable();
    void theFirstRunsAssociationNeverStopsTheJobs_data();
    void theFirstRunsAssociationNeverStopsTheJobs();
    void autoexitEndsWhereXdgMimeReadsOnlyContent();
    void autoexitEndsWithoutReadingTheRegistryOrOpeningAFile();
    void theJobsRunOnceEvenAfterADialogCloses();
    void autoexitFromTheShellOnAFirstRunThenALaterRun();
    void aWindowStartedMinimisedDoesItsWorkWhenRestored();
    void handOversWaitForTheStartupFileAndComeInOrder();
    void aHandOverAsksBeforeReplacingEdits_data();
    void aHandOverAsksBeforeReplacingEdits();

private:
    // Lives as long as the test object, so files written by one test are still there in the next.
    // A test that needs a file to be absent must use a name no other test writes, as "nowhere.att"
    // does.
    QTemporaryDir m_dir;
    testsupport::ProgramState m_program;
};

void TestActivation::init()
{
    // No settings, no install folder in the registry, no association: a
    // first run.
    using testsupport::Folder;
    // The folders are emptied before start(), so that the program comes up on them in their empty
    // state.
    testsupport::testFolders().reset({Folder::ConfigHome, Folder::DataHome, Folder::Registry});
    m_program.start();
}

void TestActivation::cleanup() { m_program.end(); }

void TestActivation::aFirstRunWritesTheFlagAndAssociates()
{
    QVERIFY(registeredType().isEmpty());
    // Called directly, without showing the window. The check on the next lines only holds because
    // FormActivate() returns while the association is still being made.
    Form1->FormActivate();
    // The desktop's tools run on a thread of their own; the window answers.
    QVERIFY(Form1->firstRunAssociationRunning());
    // Without this wait the registry read below would race with the association's thread.
    Form1->waitForFirstRunAssociation();
    QCOMPARE(
        TIniFile(QStringLiteral("formwren.ini")).ReadString(QStringLiteral("PROGRAM"), QStringLiteral("first run"), {}),
        QStringLiteral("0"));
    // Also guards the tests themselves: the settings file has to lie in the test's config folder
    // and not in the real user's.
    QCOMPARE(settingsPath(), QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("formwren.ini")));
    QCOMPARE(registeredType(), QStringLiteral("ATTfile"));
}

void TestActivation::aLaterRunTouchesNeitherTheFlagNorTheAssociation()
{
    // This first activation is the first run; it writes the flag and makes the association that
    // the next step takes away.
    Form1->FormActivate();
    Form1->waitForFirstRunAssociation();
    // The user removed the association; a later run must not bring it back.
    Form1->MILAssociate1->Unassociate(QStringLiteral(".ATT"));
    // Taken after Unassociate(), so the snapshot holds the removal. Whole files are compared
    // later, which also catches a change to a value this test does not name.
    const QByteArray settings = testsupport::fileBytes(settingsPath());
    const QByteArray classes = testsupport::fileBytes(registryHivePath(RegistryRoot::ClassesRoot));

    // New forms over the same files stand for a later start of the program. The old window has
    // already done its jobs and would not do them again.
    m_program.createForms();
    Form1->FormActivate();
    QCOMPARE(testsupport::fileBytes(settingsPath()), settings);
    QCOMPARE(testsupport::fileBytes(registryHivePath(RegistryRoot::ClassesRoot)), classes);
    QVERIFY(registeredType().isEmpty());
}

void TestActivation::anyFlagButZeroIsAFirstRun_data()
{
    // The flag is compared as text, not as a number: "00" has the value zero and still counts as a
    // first run, as do an empty flag and a file without the section.
    QTest::addColumn<QByteArray>("settings");
    QTest::newRow("the flag 1") << QByteArray("[PROGRAM]\r\nfirst run=1\r\n");
    QTest::newRow("the flag 00") << QByteArray("[PROGRAM]\r\nfirst run=00\r\n");
    QTest::newRow("an empty flag") << QByteArray("[PROGRAM]\r\nfirst run=\r\n");
    QTest::newRow("another section only") << QByteArray("; mine\r\n[OTHER]\r\nx=y\r\n");
}

void TestActivation::anyFlagButZeroIsAFirstRun()
{
    QFETCH(QByteArray, settings);
    testsupport::writeBytes(settingsPath(), settings);
    Form1->FormActivate();
    Form1->waitForFirstRunAssociation();
    QCOMPARE(registeredType(), QStringLiteral("ATTfile"));
    TIniFile ini(QStringLiteral("formwren.ini"));
    QCOMPARE(ini.ReadString(QStringLiteral("PROGRAM"), QStringLiteral("first run"), {}), QStringLiteral("0"));
    // In the row with another section, the user's comment and section must survive in front of
    // whatever the flag's write adds.
    if (settings.contains("OTHER")) {
        QVERIFY(testsupport::fileBytes(settingsPath()).startsWith("; mine\r\n[OTHER]\r\nx=y\r\n"));
    }
}

void TestActivation::theAssociationSettingsAreMadeOnEveryStart()
{
    // With the first run already behind it, the window fills in the association's settings but
    // must not register them, which the last check of this test confirms.
    m_program.haveRunBefore();
    Form1->FormActivate();
    const QString program = QCoreApplication::applicationFilePath();
    TMILAssociate *a = Form1->MILAssociate1;
    QCOMPARE(a->KeyName, QStringLiteral("Formwren"));
    QCOMPARE(a->PathToApp, program);
    QCOMPARE(a->IconPath, program);
    QCOMPARE(a->Icon, 0);
    QCOMPARE(a->ShellCmd, QStringLiteral("Open"));
    // The program's path is quoted so that a folder name with a space stays one word. For /opt/my
    // apps/formwren the command is "/opt/my apps/formwren" %1, with the quotes around the path
    // alone.
    QCOMPARE(a->Shell, QLatin1Char('"') + program + QStringLiteral("\" %1"));
    QCOMPARE(a->TypeName, QStringLiteral("Formwren document"));
    QCOMPARE(a->ShowInNew, false);
    QCOMPARE(a->QuickView, true);
    QVERIFY(registeredType().isEmpty());
}

void TestActivation::theInstallFolderComesFromTheRegistry_data()
{
    // "stored" chooses what is put into the registry and "installPath" is what the global must
    // hold afterwards. The word "none" matches neither branch of the test, so nothing is written
    // for it.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("installPath");
    QTest::newRow("a string value is the install folder")
        << QStringLiteral("string") << QStringLiteral("/opt/formwren data");
    QTest::newRow("a missing key leaves it empty") << QStringLiteral("none") << QString();
    QTest::newRow("a key without the value leaves it empty") << QStringLiteral("key only") << QString();
}

void TestActivation::theInstallFolderComesFromTheRegistry()
{
    QFETCH(QString, stored);
    QFETCH(QString, installPath);
    m_program.haveRunBefore();
    if (stored == QLatin1String("string"))
        writeInstallPath([](TMRegistry &r) { r.vString = QStringLiteral("/opt/formwren data"); });
    // Renaming the value creates the key but leaves "path" out of it, which is a different case
    // from a key that does not exist.
    if (stored == QLatin1String("key only")) {
        writeInstallPath([](TMRegistry &r) { r.ValueName = QStringLiteral("other"); });
    }
    // A marker that no row expects. It shows that the job really assigns an empty string when
    // nothing is found, and does not just leave the global alone.
    InstallPath = QStringLiteral("untouched");
    Form1->FormActivate();
    QCOMPARE(InstallPath, installPath);
}

void TestActivation::aFileArgumentIsShownDecoded()
{
    m_program.haveRunBefore();
    StartupArgument = m_dir.filePath(QStringLiteral("Postdata.att"));
    // The editor gets the decoded form: %C3%BC becomes the two UTF-8 bytes of ü, and "&" becomes a
    // line break. RawText keeps the escapes and the "&". In both, the file's closing "\n" comes
    // out as "\r\n".
    testsupport::writeBytes(StartupArgument, "name=J%C3%BCrgen&city=K%C3%B6ln\n");
    Form1->FormActivate();
    // A hex escape in C++ takes in all the hex digits that follow it. Here "r" and "l" come next,
    // which are not hex digits, so the literals need no splitting; a name with an "a" to "f" there
    // would.
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("name=J\xC3\xBCrgen\r\ncity=K\xC3\xB6ln\r\n"));
    QCOMPARE(RawText, QByteArray("name=J%C3%BCrgen&city=K%C3%B6ln\r\n"));
}

void TestActivation::aMissingFileArgumentShowsTheErrorAndLeavesTheEditorEmpty()
{
    m_program.haveRunBefore();
    StartupArgument = m_dir.filePath(QStringLiteral("nowhere.att"));
    // Set up before the window is shown, because the error box is modal and something has to close
    // it while it is open.
    testsupport::ModalAnswer box([](QWidget *w) { w->close(); }, "QMessageBox");
    Form1->show();
    Form1->activateWindow();
    QTRY_VERIFY(box.answered());
    // Only the start of the text is compared, up to and including the path; what follows it is
    // left open.
    QVERIFY2(box.seenText().startsWith(QStringLiteral("Cannot open file ") + StartupArgument),
             qPrintable(box.seenText()));
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray());
    QCOMPARE(RawText, QByteArray());
}

void TestActivation::anUnreadableInstallFolderIsReportedAndTheFileStillOpens_data()
{
    // The two rows fail at different points: in one the hive is readable and the value has the
    // wrong type, in the other the hive file itself cannot be parsed.
    QTest::addColumn<bool>("damagedFile");
    QTest::addColumn<QString>("reported");
    QTest::newRow("a value that is not a string") << false << QStringLiteral("Invalid data type for 'path'");
    QTest::newRow("a hive file that cannot be parsed") << true << QStringLiteral("The registry file ");
}

void TestActivation::anUnreadableInstallFolderIsReportedAndTheFileStillOpens()
{
    QFETCH(bool, damagedFile);
    QFETCH(QString, reported);
    m_program.haveRunBefore();
    if (damagedFile) {
        // The section header has no closing bracket and the value breaks off inside its name, so
        // the file is damaged in two places.
        testsupport::writeBytes(registryHivePath(RegistryRoot::LocalMachine), "REGEDIT4\r\n\r\n[Software\r\n\"x");
    } else {
        writeInstallPath([](TMRegistry &r) {
            r.Type = MRegistryType::tInt;
            r.vInt = 7;
        });
    }
    StartupArgument = m_dir.filePath(QStringLiteral("exists.att"));
    testsupport::writeBytes(StartupArgument, "a=1");
    // Hooked onto showErrorBox, so errors are collected in a list for the checks and no modal box
    // holds up FormActivate().
    testsupport::RecordingReporter reporter(&showErrorBox);
    Form1->FormActivate();
    // Exactly one report: the bad install folder is told once, and opening the file afterwards
    // adds none.
    QCOMPARE(reporter.reports.size(), 1);
    QVERIFY2(reporter.reports.constFirst().startsWith(reported), qPrintable(reporter.reports.constFirst()));
    QCOMPARE(InstallPath, QString());
    QTRY_COMPARE(Form1->RichEdit1->bytes(), QByteArray("a=1"));
}

void TestActivation::anUnwritableSettingsFileStopsTheJobs()
{
    // The folder is made immutable with chattr, which also stops a root user, whom plain
    // permission bits would not. Where that cannot be done, the test is skipped.
    testsupport::ImmutableFolder locked(qEnvironmentVariable("XDG_CONFIG_HOME"));
    if (!locked.ok())
        QSKIP("chattr +i is not available here");
    StartupArgument = m_dir.filePath(QStringLiteral("Postdata.att"));
    testsupport::writeBytes(StartupArgument, "a=1");
    // FormActivate() is called directly so that the exception reaches this catch. Qt does not
    // support exceptions thrown through its event loop, so showing the window would not do here.
    try {
        Form1->FormActivate();
        QFAIL("the flag was not written, yet no error was raised");
    } catch (const IniFileError &error) {
        QVERIFY2(error.message().startsWith(QStringLiteral("Unable to write to ") + settingsPath()),
                 qPrintable(error.message()));
    }
    // No association and an empty editor show the order of the jobs: the flag is written first,
    // and a failure there ends the rest.
    QVERIFY(registeredType().isEmpty());
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray());
}

void TestActivation::aSettingsFileThatCannotBeReadIsKeptAndSaid_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // "kind" chooses how the file is made unreadable, and "reason" is the text expected in
    // brackets at the end of the status line.
    QTest::newRow("a file over 1 MiB") << QStringLiteral(
        "large") << QStringLiteral("it is larger than 1 MiB, far more than a settings file holds");
    QTest::newRow("a folder at its name") << QStringLiteral("folder") << QStringLiteral("Is a directory");
}

void TestActivation::aSettingsFileThatCannotBeReadIsKeptAndSaid()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QByteArray settings;
    if (kind == QLatin1String("large")) {
        // A flag that would count as a first run, then a comment past the limit.
        settings = "[PROGRAM]\r\nfirst run=1\r\n; " + QByteArray(TIniFile::kMaxBytes, 'x') + "\r\n";
        testsupport::writeBytes(settingsPath(), settings);
    } else {
        // mkpath() makes a folder whose name is formwren.ini, so opening the settings file fails
        // with the system's "Is a directory".
        QVERIFY(QDir().mkpath(settingsPath()));
    }
    StartupArgument = m_dir.filePath(QStringLiteral("Postdata.att"));
    testsupport::writeBytes(StartupArgument, "a=1&b=2");
    testsupport::RecordingReporter reporter(&showErrorBox);
    Form1->show();
    QTRY_VERIFY(Form1->startupWorkDone());

    // Said in the status line, not in a box; the start goes on.
    QVERIFY2(reporter.reports.isEmpty(), qPrintable(reporter.reports.join(u'|')));
    QVERIFY(Form1->StatusLine1->isVisible());
    QCOMPARE(Form1->StatusLine1->text(),
             QStringLiteral("The settings file %1 is not used (%2)").arg(settingsPath(), reason));
    QTRY_COMPARE(Form1->RichEdit1->bytes(), QByteArray("a=1\r\nb=2"));
    // Kept as it was, and no first run's association without a flag to
    // remember it by.
    if (kind == QLatin1String("large"))
        QVERIFY(testsupport::fileBytes(settingsPath()) == settings);
    else
        QVERIFY(QFileInfo(settingsPath()).isDir());
    QVERIFY(!Form1->firstRunAssociationRunning());
    QVERIFY(registeredType().isEmpty());
}

void TestActivation::aStartThatCannotTakeTheMarkSaysItRunsAlone_data()
{
    // "junk" is the name to be blocked inside the instance folder. An empty one stands for the row
    // where the folders' permissions are changed instead.
    QTest::addColumn<QString>("junk");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder at the lock's name") << QStringLiteral("Formwren.lock") << QStringLiteral("Is a directory");
    // The link points at nothing, yet the expected reason is not "No such file or directory". The
    // link itself must be refused, and not followed.
    QTest::newRow("a link at the mark's name")
        << QStringLiteral("Formwren.mark") << QStringLiteral("Too many levels of symbolic links");
    QTest::newRow("instance folders that others may enter") << QString() << QStringLiteral("other users may enter it");
}

void TestActivation::aStartThatCannotTakeTheMarkSaysItRunsAlone()
{
    QFETCH(QString, junk);
    QFETCH(QString, reason);
    // init() has already started the program. It is ended here so that the instance files can be
    // replaced before new forms try to take the mark.
    m_program.end();
    m_program.haveRunBefore();
    // Kept in a variable because privateFolderPath() can give another answer later: once this
    // folder is open to others, the call returns the fallback.
    const QString folder = instanceplatform::privateFolderPath();
    // rwxr-xr-x: a folder that others may enter.
    const auto shared = QFileDevice::Permissions(0x7755);
    // Folders whose permissions were changed, for the guard below to set back to owner only. Left
    // open, they would make later tests run alone as well.
    QStringList opened;
    // An earlier start left its lock files behind, as every start does.
    if (!junk.isEmpty())
        QFile::remove(folder + u'/' + junk);
    if (junk.endsWith(QLatin1String(".lock"))) {
        QVERIFY(QDir(folder).mkpath(junk));
    } else if (!junk.isEmpty()) {
        QVERIFY(QFile::link(QStringLiteral("/nonexistent"), folder + u'/' + junk));
    } else {
        // Where the runtime folder's cannot be used, the cache's stands in;
        // here neither may be.
        QVERIFY(QFile::setPermissions(folder, shared));
        opened.append(folder);
        const QString fallback = instanceplatform::privateFolderPath();
        // Proves that the first folder was turned down because of its permissions. Were the two
        // paths the same, the row would not test the fallback at all.
        QVERIFY(fallback != folder);
        // The fallback has to exist before its permissions can be changed, so it is created here
        // first.
        QVERIFY(instanceplatform::ensurePrivateFolder(fallback));
        QVERIFY(QFile::setPermissions(fallback, shared));
        opened.append(fallback);
    }
    // A failed QVERIFY returns from the function at once, so the tidying is done by a guard and
    // not by lines at the end. QFile::remove() takes away the link itself, while the folder at the
    // lock's name needs removeRecursively().
    const auto tidy = qScopeGuard([&] {
        if (junk.endsWith(QLatin1String(".lock")))
            QDir(folder + u'/' + junk).removeRecursively();
        else if (!junk.isEmpty())
            QFile::remove(folder + u'/' + junk);
        for (const QString &each : std::as_const(opened))
            QFile::setPermissions(each, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    m_program.createForms();
    // A start that cannot take the mark still counts as the first instance, so it does its own
    // work; markError() tells it apart from a normal first start.
    QVERIFY(Form1->XJustOne1->isFirstInstance());
    QVERIFY(Form1->XJustOne1->markError());
    testsupport::RecordingReporter reporter(&showErrorBox);
    Form1->show();
    QTRY_VERIFY(Form1->startupWorkDone());
    QVERIFY2(reporter.reports.isEmpty(), qPrintable(reporter.reports.join(u'|')));
    QVERIFY(Form1->StatusLine1->isVisible());
    const QString said = Form1->StatusLine1->text();
    QVERIFY2(said.startsWith(QStringLiteral("This start runs alone: ")), qPrintable(said));
    QVERIFY2(said.endsWith(QStringLiteral(" cannot be used (%1)").arg(reason)), qPrintable(said));
    // Shown whole, on as many lines as it takes, within the window.
    const StatusLine *line = Form1->StatusLine1;
    const QRect room = line->contentsRect();
    // The height of 1 << 20 pixels is in effect no limit, so the result is the full height the
    // text needs at the label's width. Wrapping anywhere lets a long path without spaces break
    // too.
    const QRect needed = line->fontMetrics().boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                          Qt::TextWordWrap | Qt::TextWrapAnywhere, said);
    QVERIFY2(needed.height() <= room.height(),
             qPrintable(QStringLiteral("%1 px needed, %2 px given").arg(needed.height()).arg(room.height())));
    // The label could be tall enough for its text and still stick out of the window, so its place
    // is checked as well.
    QVERIFY(line->parentWidget()->rect().contains(line->geometry()));
}

void TestActivation::aFolderNamedForAFileIsOfferedAsATable_data()
{
    // "handedOver" chooses the route the folder's name takes, the startup argument or a later
    // start's message. Both must lead to the same question.
    QTest::addColumn<bool>("handedOver");
    QTest::addColumn<bool>("accept");
    QTest::newRow("on the command line, opened") << false << true;
    QTest::newRow("on the command line, cancelled") << false << false;
    QTest::newRow("handed over by a later start, opened") << true << true;
}

void TestActivation::aFolderNamedForAFileIsOfferedAsATable()
{
    QFETCH(bool, handedOver);
    QFETCH(bool, accept);
    m_program.haveRunBefore();
    const QString folder = m_dir.filePath(QStringLiteral("forms folder"));
    QVERIFY(QDir().mkpath(folder));
    testsupport::writeBytes(folder + QStringLiteral("/Postdata.att"), "a=1");
    if (!handedOver)
        StartupArgument = folder;
    testsupport::RecordingReporter reporter(&showErrorBox);
    QString asked;
    // The text is copied inside the callback, while the box is still there. Accepting goes through
    // the default button, so the test also requires that opening is the default.
    testsupport::ModalAnswer answer(
        [&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            asked = box->text();
            if (accept)
                box->defaultButton()->click();
            else
                box->button(QMessageBox::Cancel)->click();
        },
        "QMessageBox");
    Form1->show();
    // The hand-over is sent after the startup work is done, so its question cannot be mistaken for
    // part of that work.
    QTRY_VERIFY(Form1->startupWorkDone());
    if (handedOver)
        Q_EMIT Form1->XJustOne1->activationRequested(folder, {});
    QTRY_VERIFY(answer.answered());
    QCOMPARE(asked, QStringLiteral("%1 is a folder. Open the mails and forms in it as a table?").arg(folder));
    QVERIFY2(reporter.reports.isEmpty(), qPrintable(reporter.reports.join(u'|')));
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray());
    // The table window exists exactly when the question was accepted; cancelling must not create a
    // hidden one.
    QCOMPARE(Form1->submissionsWindow() != nullptr, accept);
    if (accept)
        QTRY_VERIFY(Form1->submissionsWindow()->isVisible());
}

void TestActivation::theFirstRunsAssociationNeverStopsTheJobs_data()
{
    QTest::addColumn<bool>("withoutMimetype"); // xdg-mime then asks file(1), which reads only the content
    // Another package claims the same file name pattern, so the desktop goes on reporting a
    // different type after the association is made.
    QTest::addColumn<bool>("claimedByAnother");
    QTest::addColumn<QString>("errorBox");

    QTest::newRow("a tool that reads only the content is no verdict") << true << false << QString();
    QTest::newRow("an association the desktop did not take is shown once the file is open")
        << false << true
        << QStringLiteral("The desktop did not take the association of .ATT "
                          "(xdg-mime sees X.ATT as application/zzz-other)");
}

void TestActivation::theFirstRunsAssociationNeverStopsTheJobs()
{
    QFETCH(bool, withoutMimetype);
    QFETCH(bool, claimedByAnother);
    QFETCH(QString, errorBox);
    FORMWREN_SKIP_WITHOUT({QStringLiteral("xdg-mime"), QStringLiteral("mimetype"), QStringLiteral("gio"),
                           QStringLiteral("update-mime-database"), QStringLiteral("update-desktop-database")});
    const QByteArray tools = testsupport::pathWithout({QStringLiteral("mimetype")},
                                                      m_dir.filePath(QStringLiteral("bin")));
    // Set for the length of the test and then put back. The row that keeps the tool gets the PATH
    // it already had.
    const testsupport::ScopedVariable path("PATH", withoutMimetype ? tools : qgetenv("PATH"));
    if (claimedByAnother) {
        // A case-sensitive glob at the highest weight, which xdg-mime
        // prefers for upper-case names whatever else claims them.
        const QString packages = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/mime/packages");
        QVERIFY(QDir().mkpath(packages));
        // Only the package's source is written here. It starts to count when update-mime-database
        // next rebuilds the database in that folder.
        testsupport::writeBytes(
            packages + QStringLiteral("/other.xml"),
            "<?xml version=\"1.0\"?>\n<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            "  <mime-type type=\"application/zzz-other\"><comment>other</comment>"
            "<glob pattern=\"*.ATT\" weight=\"100\" case-sensitive=\"true\"/></mime-type>\n</mime-info>\n");
    }
    StartupArgument = m_dir.filePath(QStringLiteral("Postdata.att"));
    testsupport::writeBytes(StartupArgument, "a=1&b=2");

    // Created only for the row that expects a box. In the other row it stays empty, and the end of
    // the test checks that no box came up.
    std::optional<testsupport::ModalAnswer> box;
    if (!errorBox.isEmpty())
        box.emplace([](QWidget *w) { w->close(); }, "QMessageBox", 60000);
    Form1->show();
    Form1->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(Form1->startupWorkDone(), 60000);
    QTRY_COMPARE(Form1->RichEdit1->bytes(), QByteArray("a=1\r\nb=2"));
    Form1->waitForFirstRunAssociation();
    // The program's own registry holds the association in both rows, even where the desktop did
    // not accept it.
    QCOMPARE(registeredType(), QStringLiteral("ATTfile"));
    if (box) {
        QTRY_VERIFY_WITH_TIMEOUT(box->answered(), 10000);
        QCOMPARE(box->seenText(), errorBox);
    } else {
        // There is no event to wait for when nothing should happen, so a late box gets 200 ms to
        // show itself before the check.
        QTest::qWait(200);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
}

void TestActivation::autoexitEndsWhereXdgMimeReadsOnlyContent()
{
    FORMWREN_SKIP_WITHOUT({QStringLiteral("xdg-mime"), QStringLiteral("gio"), QStringLiteral("update-mime-database"),
                           QStringLiteral("update-desktop-database")});
    // Separate folders keep the child process away from this test's own running window and from
    // the settings that init() prepared.
    const testsupport::FreshFolders home;
    QProcessEnvironment environment = home.environment();
    environment.insert(QStringLiteral("PATH"),
                       QFile::decodeName(testsupport::pathWithout({QStringLiteral("mimetype")},
                                                                  home.filePath(QStringLiteral("bin")))));
    testsupport::HelperProcess firstRun(QStringLiteral(FORMWREN_EXE), {QStringLiteral("autoexit")}, environment);
    QVERIFY2(firstRun.finishedCleanly(60000), "the first run did not end by itself");
    const QString warnings = QString::fromUtf8(firstRun.process().readAllStandardError());
    // Under "autoexit" the finding goes to standard error. The control file has a .png name, so
    // the answer text/plain shows that xdg-mime went by content, and its answer about .ATT proves
    // nothing either way.
    QVERIFY2(warnings.contains(QStringLiteral("formwren: warning: the association of .ATT could not be checked: "
                                              "xdg-mime does not tell file types by their names here "
                                              "(it sees control.png as text/plain)")),
             qPrintable(warnings));
    // The two messages exclude each other: a check that could not be made must not also be told as
    // a refusal by the desktop.
    QVERIFY2(!warnings.contains(QStringLiteral("did not take")), qPrintable(warnings));
    QCOMPARE(testsupport::fileBytes(home.path(testsupport::Folder::ConfigHome) + QStringLiteral("/formwren.ini")),
             QByteArray("[PROGRAM]\r\nfirst run=0\r\n"));
}

void TestActivation::autoexitEndsWithoutReadingTheRegistryOrOpeningAFile()
{
    AutoExit = 1;
    StartupArgument = QStringLiteral("autoexit");
    // The registry is given a real install folder on the next line, so InstallPath would become
    // /opt/x if it were read. That it keeps the marker proves that the job was skipped.
    InstallPath = QStringLiteral("untouched");
    writeInstallPath([](TMRegistry &r) { r.vString = QStringLiteral("/opt/x"); });
    QSignalSpy quit(qApp, &QCoreApplication::aboutToQuit);
    Form1->FormActivate();
    QCOMPARE(InstallPath, QStringLiteral("untouched"));
    // The end request is queued for the message loop, which it stops at once.
    // The guard against a hang ends with the test, so that it cannot end a
    // later test's dialog.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    // The exit code tells the two endings apart: the guard leaves with 1 after a minute, and the
    // program's own end request leaves with 0, as compared below.
    guard.start(60000);
    // It ends once the association is made, not before.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!Form1->firstRunAssociationRunning());
    QCOMPARE(registeredType(), QStringLiteral("ATTfile"));
}

void TestActivation::theJobsRunOnceEvenAfterADialogCloses()
{
    m_program.haveRunBefore();
    StartupArgument = m_dir.filePath(QStringLiteral("Postdata.att"));
    testsupport::writeBytes(StartupArgument, "a=1&b=2");
    Form1->show();
    Form1->activateWindow();
    QTRY_COMPARE(Form1->RichEdit1->bytes(), QByteArray("a=1\r\nb=2"));

    // Text that differs from the file. If the jobs ran again when the window becomes active, the
    // file would be loaded over it and the last check would fail.
    Form1->RichEdit1->setBytes("edited by the user");
    testsupport::ModalAnswer closeSetup([](QWidget *w) { w->close(); }, "TForm4");
    Form1->Setup1->trigger();
    QTRY_VERIFY(closeSetup.answered());
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    // Leaves time for a reload that was only queued by the activation, which would otherwise go
    // unseen.
    QTest::qWait(50);
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("edited by the user"));
}

void TestActivation::autoexitFromTheShellOnAFirstRunThenALaterRun()
{
    // A home of its own, as a freshly installed desktop user has, and its
    // own runtime folder too: this test's own window is a running instance.
    const testsupport::FreshFolders home;
    const QProcessEnvironment environment = home.environment();
    const QString config = home.path(testsupport::Folder::ConfigHome);
    // Returns the program's exit code, or -1 when it could not be started, crashed or took over a
    // minute. QProcess kills a child that is still running when it is destroyed, so a hung one
    // does not outlive the call. "out" is filled only when the program has finished.
    const auto run = [&environment](const QString &program, const QStringList &arguments, QByteArray *out = nullptr) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        if (!process.waitForFinished(60000))
            return -1;
        if (out)
            *out = process.readAllStandardOutput();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    };

    QCOMPARE(run(QStringLiteral(FORMWREN_EXE), {QStringLiteral("autoexit")}), 0);
    const QString ini = config + QStringLiteral("/formwren.ini");
    QCOMPARE(testsupport::fileBytes(ini), QByteArray("[PROGRAM]\r\nfirst run=0\r\n"));

    // The desktop tools may not be installed. Each one found is asked about the result, and the
    // rest of the test runs without them.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (!gio.isEmpty()) {
        QByteArray answer;
        QCOMPARE(run(gio, {QStringLiteral("mime"), QStringLiteral("application/x-formwren-att")}, &answer), 0);
        QVERIFY2(answer.contains("Default application") && answer.contains("formwren"), answer.constData());
    }
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (!xdgMime.isEmpty()) {
        // The content "a=1" looks like plain text, so the expected type can only come from the
        // upper-case .ATT in the name.
        testsupport::writeBytes(home.filePath(QStringLiteral("Postdata.ATT")), "a=1");
        QByteArray type;
        QCOMPARE(
            run(xdgMime,
                {QStringLiteral("query"), QStringLiteral("filetype"), home.filePath(QStringLiteral("Postdata.ATT"))},
                &type),
            0);
        QCOMPARE(type.trimmed(), QByteArray("application/x-formwren-att"));
    }

    // A later "autoexit" only ends: nothing is written again.
    const QDateTime written = QFileInfo(ini).lastModified();
    const QByteArray mimeapps = testsupport::fileBytes(config + QStringLiteral("/mimeapps.list"));
    // Longer than a second, so that a rewrite with the same bytes would still show in the time
    // stamp on a file system that keeps whole seconds.
    QTest::qWait(1100);
    QCOMPARE(run(QStringLiteral(FORMWREN_EXE), {QStringLiteral("autoexit")}), 0);
    QCOMPARE(QFileInfo(ini).lastModified(), written);
    QCOMPARE(testsupport::fileBytes(config + QStringLiteral("/mimeapps.list")), mimeapps);
}

void TestActivation::aWindowStartedMinimisedDoesItsWorkWhenRestored()
{
    m_program.haveRunBefore();
    StartupArgument = m_dir.filePath(QStringLiteral("Postdata.att"));
    testsupport::writeBytes(StartupArgument, "a=1");
    Form1->showMinimized();
    // The event loop runs here to give the jobs their chance; they must hold back while the window
    // is minimised, and restoring it sets them off.
    QTest::qWait(100);
    QVERIFY(!Form1->startupWorkDone());
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray());
    Form1->showNormal();
    QTRY_VERIFY(Form1->startupWorkDone());
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("a=1"));
}

void TestActivation::handOversWaitForTheStartupFileAndComeInOrder()
{
    m_program.haveRunBefore();
    StartupArgument = m_dir.filePath(QStringLiteral("own.att"));
    testsupport::writeBytes(StartupArgument, "own=1");
    const QString b = m_dir.filePath(QStringLiteral("b.att"));
    const QString c = m_dir.filePath(QStringLiteral("c.att"));
    testsupport::writeBytes(b, "from=b");
    testsupport::writeBytes(c, "from=c&x=%41");

    // Both later starts arrive before the window has done its own work.
    Q_EMIT Form1->XJustOne1->activationRequested(b, {});
    Q_EMIT Form1->XJustOne1->activationRequested(c, {});
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray());
    Form1->show();
    QTRY_VERIFY(Form1->startupWorkDone());
    // Three files are loaded, and the last one stays: own.att, then b.att, then c.att. Any other
    // order would end on "own=1" or "from=b". The escape %41 is decoded to "A" in the editor and
    // kept in RawText.
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("from=c\r\nx=A"));
    QCOMPARE(RawText, QByteArray("from=c&x=%41"));
}

void TestActivation::aHandOverAsksBeforeReplacingEdits_data()
{
    QTest::addColumn<bool>("edited");
    // The button pressed for each question. The unedited row has NoButton because no question may
    // come up there.
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("unedited text is replaced without a question")
        << false << QMessageBox::NoButton << QByteArray("new=1");
    QTest::newRow("edited text and Yes replaces it") << true << QMessageBox::Yes << QByteArray("new=1");
    QTest::newRow("edited text and No keeps it") << true << QMessageBox::No << QByteArray("old=1 typed");
}

void TestActivation::aHandOverAsksBeforeReplacingEdits()
{
    QFETCH(bool, edited);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QByteArray, shown);
    m_program.haveRunBefore();
    StartupArgument = m_dir.filePath(QStringLiteral("old.att"));
    testsupport::writeBytes(StartupArgument, "old=1");
    Form1->show();
    QTRY_VERIFY(Form1->startupWorkDone());
    // Loading a file must not mark the text as edited, or the first row would get a question too.
    QCOMPARE(Form1->RichEdit1->document()->isModified(), false);
    if (edited) {
        // The cursor is moved to the end first so that the typed text follows the file's, giving
        // "old=1 typed".
        Form1->RichEdit1->moveCursor(QTextCursor::End);
        Form1->RichEdit1->insertPlainText(QStringLiteral(" typed"));
    }
    QCOMPARE(Form1->RichEdit1->document()->isModified(), edited);
    QVERIFY(!Form1->RichEdit1->isLoading());
    const QString handed = m_dir.filePath(QStringLiteral("new.att"));
    testsupport::writeBytes(handed, "new=1");

    // Answers every question the same way; the first time, a third start
    // arrives while the question is open and has to wait its turn.
    QStringList questions;
    QTimer answerer;
    // The question is modal, so the test cannot answer it in line. A timer still fires in the
    // box's own event loop, finds the box there and clicks.
    QObject::connect(&answerer, &QTimer::timeout, &answerer, [&] {
        auto *message = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!message || !message->isVisible())
            return;
        questions << message->windowTitle() + QLatin1Char('|') + message->text();
        // Sent before the click, so the first question is still open when this hand-over arrives.
        // It names the same file, so after Yes the editor ends on "new=1" however often the file
        // is loaded.
        if (questions.size() == 1)
            Q_EMIT Form1->XJustOne1->activationRequested(handed, {});
        message->button(answer)->click();
    });
    answerer.start(10);
    Q_EMIT Form1->XJustOne1->activationRequested(handed, {});
    // After No the waiting hand-over asks again; after Yes nothing is left to ask about.
    const qsizetype expectedQuestions = !edited ? 0 : answer == QMessageBox::No ? 2 : 1;
    QTRY_COMPARE(questions.size(), expectedQuestions);
    QTRY_COMPARE(Form1->RichEdit1->bytes(), shown);
    // The first count check passes as soon as the number is reached, at once when it is zero. The
    // extra 100 ms and the second check catch a question too many.
    QTest::qWait(100);
    answerer.stop();
    QCOMPARE(questions.size(), expectedQuestions);
    for (const QString &question : std::as_const(questions)) {
        QVERIFY2(question.startsWith(QStringLiteral("Formwren|")), qPrintable(question));
        QVERIFY2(question.contains(handed), qPrintable(question));
    }
}

// Builds the main function around a TApplication, since the tests need real windows. The class is
// declared in a .cpp with Q_OBJECT, so its moc output has to be included at the end, after the
// declaration.
FORMWREN_TEST_MAIN_WITH_APP(TestActivation, TApplication)
#include "tst_activation.moc"
