// The real program, copied into install folders with unusual but legal
// names, associates itself on its first run; the desktop's own tools then
// start it on a file: gio as GNOME does, xdg-open as on a desktop it handles
// generically (through a link where the program's path needs quotes). The started program hands the file to a first
// instance that this test runs, so the test sees exactly which argument it was given.

#include "Application.h"
#include "ByteTextEdit.h"
#include "Globals.h"
#include "HelperProcess.h"
#include "IniFile.h"
#include "JustOne.h"
#include "TestFiles.h"
#include "TestProgram.h"
#include "TestSupport.h"
#include "Unit1.h"

#include <QDir>
#include <QScopeGuard>
#include <QUrl>

namespace {

const QString kType = QStringLiteral("application/x-formwren-att");
const QString kEntry = QStringLiteral("formwren-filetype-att.desktop");

QString settingsPath() { return TIniFile::resolve(QStringLiteral("formwren.ini")); }

// Runs a desktop tool to its end (killed after a minute); its output.
QString toolOutput(const QString &tool, const QStringList &arguments,
                   const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    testsupport::HelperProcess process(tool, arguments, environment);
    process.finishedCleanly(60000);
    return QString::fromUtf8(process.process().readAllStandardOutput()).trimmed();
}

} // namespace

class TestDesktopLaunch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void theDesktopStartsTheProgramWithTheFile_data();
    void theDesktopStartsTheProgramWithTheFile();

private:
    testsupport::ProgramState m_program;
};

void TestDesktopLaunch::init()
{
    m_program.reset();
    FORMWREN_SKIP_WITHOUT({QStringLiteral("gio"), QStringLiteral("xdg-mime"), QStringLiteral("xdg-open"),
                           QStringLiteral("update-mime-database"), QStringLiteral("update-desktop-database")});
}

void TestDesktopLaunch::cleanup() { m_program.end(); }

void TestDesktopLaunch::theDesktopStartsTheProgramWithTheFile_data()
{
    QTest::addColumn<QString>("folder");

    QTest::newRow("an ordinary install folder") << QStringLiteral("opt/formwren/bin");
    QTest::newRow("blanks") << QStringLiteral("opt/my apps");
    QTest::newRow("blanks, double quotes, dollar signs and backquotes")
        << QStringLiteral("my \"odd\" apps/$HOME `id` $(x)");
    QTest::newRow("a percent sign") << QStringLiteral("100% sure/%1 %f");
    QTest::newRow("a double quote right before a blank") << QStringLiteral("quote\" then blank");
}

void TestDesktopLaunch::theDesktopStartsTheProgramWithTheFile()
{
    QFETCH(QString, folder);
    const QString installed = testsupport::homeFolder() + QLatin1Char('/') + folder + QStringLiteral("/formwren");
    QVERIFY(QDir().mkpath(QFileInfo(installed).path()));
    QFile::remove(installed);
    QVERIFY(QFile::copy(QStringLiteral(FORMWREN_EXE), installed));
    QVERIFY(QFile::setPermissions(installed, QFile::permissions(installed) | QFileDevice::ExeOwner));
    // Whatever the desktop tools started is ended when the row ends.
    const auto stop = qScopeGuard([&installed] { testsupport::killProgramsRunningFrom(installed); });

    // A first run from the shell: the settings file says it ran, and the
    // association names the copied program.
    QFile::remove(settingsPath());
    testsupport::HelperProcess firstRun(installed, {QStringLiteral("autoexit")});
    QVERIFY2(firstRun.finishedCleanly(60000), "the first run did not end by itself");
    QCOMPARE(testsupport::fileBytes(settingsPath()), QByteArray("[PROGRAM]\r\nfirst run=0\r\n"));
    const QByteArray entry = testsupport::fileBytes(qEnvironmentVariable("XDG_DATA_HOME")
                                                    + QStringLiteral("/applications/") + kEntry);
    QVERIFY2(entry.contains("\nName=Formwren\n"), entry.constData());
    QCOMPARE(toolOutput(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), kType}),
             kEntry);
    const QString gioMime = toolOutput(QStringLiteral("gio"), {QStringLiteral("mime"), kType});
    QVERIFY2(gioMime.contains(QStringLiteral("\u201d: ") + kEntry), qPrintable(gioMime));

    // A first instance of this test's own, which the started program hands
    // its file to.
    m_program.createForms();
    QVERIFY(Form1->XJustOne1->isFirstInstance());
    const QString file = testsupport::homeFolder() + QStringLiteral("/mail \"attachments\"/Postdata.ATT");
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    testsupport::writeBytes(file, "via=gio&folder=" + QUrl::toPercentEncoding(folder));

    testsupport::HelperProcess gioOpen(QStringLiteral("gio"), {QStringLiteral("open"), file});
    QVERIFY(gioOpen.finishedCleanly(60000));
    QTRY_COMPARE_WITH_TIMEOUT(Form1->RichEdit1->bytes(), "via=gio\r\nfolder=" + folder.toUtf8(), 30000);

    const QString plain = testsupport::homeFolder() + QStringLiteral("/y.att");
    testsupport::writeBytes(plain, "via=xdg-open");
    // xdg-open waits for the program it started, which ends once it has
    // handed the file over.
    testsupport::HelperProcess xdgOpen(QStringLiteral("xdg-open"), {plain}, testsupport::genericDesktopEnvironment());
    QVERIFY(xdgOpen.finishedCleanly(60000));
    QTRY_COMPARE_WITH_TIMEOUT(Form1->RichEdit1->bytes(), QByteArray("via=xdg-open"), 30000);
}

FORMWREN_TEST_MAIN_WITH_APP(TestDesktopLaunch, TApplication)
#include "tst_desktoplaunch.moc"
