// A full `cmake --install` into a temporary prefix: every file a desktop
// needs is in place, the desktop's own validators accept them, and the
// installed programs find the mail reader's module of the installation.

#include "MailFixtures.h"
#include "TestMain.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

// initTestCase installs once into m_prefix, and the other tests only read that tree or run
// programs from it. QTest calls it before any data function, so rows may use m_prefix too. The
// tree goes away with m_root.
class TestInstall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void theInstalledTreeHasEveryFile_data();
    void theInstalledTreeHasEveryFile();
    void theValidatorsAcceptTheDesktopFiles_data();
    void theValidatorsAcceptTheDesktopFiles();
    void theProgramsLoadGMimeAndCupsOnlyWhenUsed();
    void noProgramLooksForLibrariesInARelativeFolder_data();
    void noProgramLooksForLibrariesInARelativeFolder();

private:
    QTemporaryDir m_root;
    QString m_prefix;
};

void TestInstall::initTestCase()
{
    m_prefix = m_root.filePath(QStringLiteral("prefix"));
    QProcess cmake;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A registry folder set for the test run must not reach the install step.
    environment.remove(QStringLiteral("FORMWREN_REGISTRY_DIR"));
    cmake.setProcessEnvironment(environment);
    // Error output is merged in, so that the message of a failed install below tells the reason.
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(
        QStringLiteral(CMAKE_COMMAND),
        {QStringLiteral("--install"), QStringLiteral(FORMWREN_BUILD_DIR), QStringLiteral("--prefix"), m_prefix});
    // Installing copies what has been built already; two minutes is the limit for that, not for a
    // build.
    QVERIFY(cmake.waitForFinished(120000));
    QVERIFY2(cmake.exitCode() == 0, cmake.readAll().constData());
}

void TestInstall::theInstalledTreeHasEveryFile_data()
{
    QTest::addColumn<QString>("file");
    // The paths are relative to the prefix, and each one serves as the name of its row as well.
    for (const char *file :
         {"bin/formwren", "bin/formwren-decode", "share/applications/org.formwren.Formwren.desktop",
          "share/metainfo/org.formwren.Formwren.metainfo.xml",
          "share/icons/hicolor/scalable/apps/org.formwren.Formwren.svg",
          "share/icons/hicolor/48x48/apps/org.formwren.Formwren.png",
          "share/icons/hicolor/256x256/apps/org.formwren.Formwren.png", "share/man/man1/formwren.1.gz",
          "share/man/man1/formwren-decode.1.gz", "share/doc/formwren/copyright", "share/doc/formwren/changelog.gz",
          "share/formwren/registry/HKEY_LOCAL_MACHINE.reg", "share/formwren/messages",
          "share/formwren/translations/formwren_de.qm", "share/formwren/translations/formwren_zh_CN.qm"})
        QTest::newRow(file) << QString::fromLatin1(file);
    // The module's path comes from the build as a macro, relative to the prefix like the others.
    QTest::newRow("the mail reader module") << QStringLiteral(FORMWREN_MAIL_MODULE_INSTALLED);
}

void TestInstall::theInstalledTreeHasEveryFile()
{
    QFETCH(QString, file);
    const QFileInfo info(m_prefix + QLatin1Char('/') + file);
    QVERIFY2(info.exists(), qPrintable(info.filePath()));
    // Programs need more than to be there: an install rule that lost the execute permission would
    // pass the check above.
    if (file.startsWith(QLatin1String("bin/")))
        QVERIFY(info.isExecutable());
}

void TestInstall::theValidatorsAcceptTheDesktopFiles_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("arguments");
    // The file arguments are relative; they are found because the test runs each validator with
    // m_prefix as its working folder.
    QTest::newRow("desktop-file-validate accepts the launcher")
        << QStringLiteral("desktop-file-validate")
        << QStringList{QStringLiteral("share/applications/org.formwren.Formwren.desktop")};
    // --no-net keeps the check to the file itself, so the result does not hang on a network
    // connection.
    QTest::newRow("appstreamcli accepts the metainfo")
        << QStringLiteral("appstreamcli")
        << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                       QStringLiteral("share/metainfo/org.formwren.Formwren.metainfo.xml")};
    // -l makes man read the given file instead of searching for an installed page of that name.
    QTest::newRow("man accepts the manual pages") << QStringLiteral("man")
                                                  << QStringList{QStringLiteral("--warnings"), QStringLiteral("-l"),
                                                                 QStringLiteral("share/man/man1/formwren.1.gz")};
}

void TestInstall::theValidatorsAcceptTheDesktopFiles()
{
    QFETCH(QString, validator);
    QFETCH(QStringList, arguments);
    // A validator missing from the machine skips its row instead of failing it.
    const QString program = QStandardPaths::findExecutable(validator);
    if (program.isEmpty())
        QSKIP(qPrintable(validator + QStringLiteral(" is not installed")));
    QProcess process;
    process.setWorkingDirectory(m_prefix);
    // Needed for the check of man below as well: its warnings go to the error output, which
    // readAll would otherwise leave out.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(60000));
    const QByteArray output = process.readAll();
    QVERIFY2(process.exitCode() == 0, output.constData());
    // man can print warnings and still end with 0, so its output is searched too.
    if (validator == QLatin1String("man"))
        QVERIFY2(!output.contains("warning"), output.constData());
}

// GMime and the libraries below it are not loaded when either program
// starts, only with the module when a mail is read; the installed tool,
// outside the build tree, reads one with the installed module. Neither
// loads libcups at start either: it is opened when a print job is sent.
// The installed tool finds its catalogue where it was installed.
void TestInstall::theProgramsLoadGMimeAndCupsOnlyWhenUsed()
{
    // ldd also lists the libraries that other libraries pull in, so an indirect dependence shows
    // up. If it fails, the answer is a text without "libc.so", which makes the checks below fail
    // instead of passing on an empty list.
    const auto libraries = [this](const char *file) {
        QProcess ldd;
        ldd.setProcessChannelMode(QProcess::MergedChannels);
        ldd.start(QStringLiteral("ldd"), {m_prefix + QLatin1Char('/') + QLatin1String(file)});
        return ldd.waitForFinished(30000) && ldd.exitCode() == 0 ? ldd.readAll() : QByteArray("ldd failed");
    };
    for (const char *program : {"bin/formwren", "bin/formwren-decode"}) {
        const QByteArray needed = libraries(program);
        // Finding libc.so shows that the list is a real one; only then does the absence of the
        // other two mean something.
        QVERIFY2(needed.contains("libc.so") && !needed.contains("libgmime") && !needed.contains("libcups"),
                 (program + (": " + needed)).constData());
    }
    // The counterpart: the module does link to GMime, so the dependence has moved there and not
    // just escaped the search.
    QVERIFY(libraries(FORMWREN_MAIL_MODULE_INSTALLED).contains("libgmime"));

    QTemporaryDir folder;
    const QString mail = folder.filePath(QStringLiteral("form.eml"));
    QFile file(mail);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(mailfixtures::formMail("name=Ana")) > 0);
    // Closing writes out what is still buffered, before another process reads the file.
    file.close();
    QProcess tool;
    tool.start(m_prefix + QStringLiteral("/bin/formwren-decode"), {QStringLiteral("--csv"), mail});
    QVERIFY(tool.waitForFinished(30000));
    // The summary goes to the error output and the table to the standard output. The channels are
    // left apart here, so each can be compared whole.
    QCOMPARE(tool.readAllStandardError(),
             "formwren-decode: " + mail.toUtf8() + ": 1 submission from 1 mail; 0 without a form, 0 refused\n");
    QCOMPARE(tool.readAllStandardOutput(),
             "file,message,date,from,subject,attachment,encoding,date_origin,field:name\r\n" + mail.toUtf8()
                 + ",1,2026-12-15T09:11:12Z,Ana Lima <ana@example.org>,Form "
                   "posted,Postdata.att,windows-1252,header,Ana\r\n");
    QCOMPARE(tool.exitCode(), 0);

    // The installed tool speaks German with the installed catalogue.
    QProcessEnvironment german = QProcessEnvironment::systemEnvironment();
    // Changes the tool's environment only, not that of the test. The same QProcess can be started
    // again, as its first run has ended and been read.
    german.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    tool.setProcessEnvironment(german);
    tool.start(m_prefix + QStringLiteral("/bin/formwren-decode"), {QStringLiteral("--csv"), mail});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(tool.readAllStandardError()),
             QStringLiteral("formwren-decode: %1: 1 Einsendung aus 1 Mail; 0 ohne Formular, 0 abgelehnt\n").arg(mail));
}

void TestInstall::noProgramLooksForLibrariesInARelativeFolder_data()
{
    QTest::addColumn<QString>("file");
    // Both trees are looked at because CMake can write another library search path into a program
    // when it installs it.
    const QString build = QStringLiteral(FORMWREN_BUILD_DIR);
    QTest::newRow("the viewer in the build tree") << build + QStringLiteral("/app/formwren");
    QTest::newRow("the tool in the build tree") << build + QStringLiteral("/tool/formwren-decode");
    QTest::newRow("the installed viewer") << m_prefix + QStringLiteral("/bin/formwren");
    QTest::newRow("the installed tool") << m_prefix + QStringLiteral("/bin/formwren-decode");
    QTest::newRow("the installed mail module")
        << m_prefix + QLatin1Char('/') + QStringLiteral(FORMWREN_MAIL_MODULE_INSTALLED);
}

// An empty or relative RUNPATH entry is a folder relative to wherever the
// program is started: a library planted there would be loaded before the
// system's. Every entry there is must be an absolute folder.
void TestInstall::noProgramLooksForLibrariesInARelativeFolder()
{
    QFETCH(QString, file);
    QProcess readelf;
    // readelf reads the entries from the file without running it or loading its libraries.
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("--dynamic"), file});
    QVERIFY(readelf.waitForFinished(30000));
    QCOMPARE(readelf.exitCode(), 0);
    const QByteArray dynamic = readelf.readAllStandardOutput();
    // Matches a line such as "(RUNPATH) Library runpath: [/usr/lib:/opt/lib]" and captures what
    // stands between the brackets.
    static const QRegularExpression searchPath(QStringLiteral(R"(\((?:RUNPATH|RPATH)\).*\[(.*)\])"));
    QRegularExpressionMatchIterator found = searchPath.globalMatch(QString::fromUtf8(dynamic));
    // A file with no such entry gives no match and passes: then only the system's folders are
    // searched.
    while (found.hasNext()) {
        const QString entries = found.next().captured(1);
        // split keeps empty parts, which matters here: "/usr/lib:" gives "/usr/lib" and "", and
        // the empty one fails the check. An entry that starts with $ORIGIN fails as well, since it
        // does not begin with a slash.
        for (const QString &entry : entries.split(QLatin1Char(':')))
            QVERIFY2(entry.startsWith(QLatin1Char('/')), qPrintable(file + QStringLiteral(": ") + entries));
    }
}

FORMWREN_TEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
