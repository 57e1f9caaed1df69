// TMILAssociate over a temporary registry and temporary XDG folders: what
// Associate and Unassociate leave in HKEY_CLASSES_ROOT, and what the desktop's
// own tools (xdg-mime, gio, desktop-file-validate, xmllint) then make of the
// files the shell notice wrote.

#include "Error.h"
#include "FreedesktopFiles.h"
#include "MILAssociate.h"
#include "RegistryStore.h"
#include "TestFiles.h"
#include "PublishedProperties.h"
#include "TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

using testsupport::fileBytes;
using testsupport::writeBytes;

namespace {

const QString kProgram = QStringLiteral("/opt/formwren/bin/formwren");

QString classesHive() { return registryHivePath(RegistryRoot::ClassesRoot); }
QString dataHome() { return qEnvironmentVariable("XDG_DATA_HOME"); }
QString mimeappsList() { return qEnvironmentVariable("XDG_CONFIG_HOME") + "/mimeapps.list"; }
QString packageFile() { return dataHome() + "/mime/packages/formwren-filetype-att.xml"; }
QString desktopFile() { return dataHome() + "/applications/formwren-filetype-att.desktop"; }

// A HKEY_CLASSES_ROOT hive as the store writes it: "[" lines open keys.
QByteArray hive(const QList<QByteArray> &lines)
{
    QByteArray text = "REGEDIT4\r\n";
    for (const QByteArray &line : lines)
        text += (line.startsWith('[') ? "\r\n" : "") + line + "\r\n";
    return text + "\r\n";
}

// The registration that Associate writes on a clean hive.
QList<QByteArray> ownRegistration()
{
    return {"[HKEY_CLASSES_ROOT\\.ATT]",
            "@=\"ATTfile\"",
            "[HKEY_CLASSES_ROOT\\ATTfile]",
            "@=\"Formwren document\"",
            "[HKEY_CLASSES_ROOT\\ATTfile\\DefaultIcon]",
            "@=\"/opt/formwren/bin/formwren,0\"",
            "[HKEY_CLASSES_ROOT\\ATTfile\\shell]",
            "[HKEY_CLASSES_ROOT\\ATTfile\\shell\\Open]",
            "[HKEY_CLASSES_ROOT\\ATTfile\\shell\\Open\\command]",
            "@=\"\\\"/opt/formwren/bin/formwren\\\" %1\"",
            "[HKEY_CLASSES_ROOT\\ATTfile\\QuickView]",
            "@=\"*\""};
}

// Another program's registration of .ATT, with nothing saved.
QList<QByteArray> otherRegistration()
{
    return {"[HKEY_CLASSES_ROOT\\.ATT]",
            "@=\"Other.Doc\"",
            "[HKEY_CLASSES_ROOT\\Other.Doc]",
            "@=\"Other document\"",
            "[HKEY_CLASSES_ROOT\\Other.Doc\\DefaultIcon]",
            "@=\"/usr/bin/other,1\"",
            "[HKEY_CLASSES_ROOT\\Other.Doc\\shell]",
            "[HKEY_CLASSES_ROOT\\Other.Doc\\shell\\Open]",
            "[HKEY_CLASSES_ROOT\\Other.Doc\\shell\\Open\\command]",
            "@=\"/usr/bin/other %1\""};
}

// The component as the program configures it, for `program`.
void configure(TMILAssociate &associate, const QString &program)
{
    associate.KeyName = QStringLiteral("Formwren");
    associate.PathToApp = program;
    associate.IconPath = program;
    associate.Icon = 0;
    associate.ShellCmd = QStringLiteral("Open");
    associate.Shell = QLatin1Char('"') + program + QStringLiteral("\" %1");
    associate.TypeName = QStringLiteral("Formwren document");
    associate.ShowInNew = false;
    associate.QuickView = true;
}

// Runs one of the operations a table row names.
void run(TMILAssociate &associate, const QString &operation)
{
    associate.QuickView = operation != QLatin1String("associate without Quick View");
    associate.ShowInNew = operation == QLatin1String("associate with New menu");
    if (operation == QLatin1String("unassociate"))
        associate.Unassociate(QStringLiteral(".ATT"));
    else
        associate.Associate(QStringLiteral(".ATT"));
}

struct Output
{
    int exitCode = -1;
    QString text;
};

Output runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())
                                    .trimmed()};
}

} // namespace

class TestAssociation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void propertiesWithDefaults();
    void registryAfterOperations_data();
    void registryAfterOperations();
    void aRefusedWriteStopsAtOnce();
    void theDesktopOpensAttFilesWithTheProgram();
    void unassociateRemovesWhatWasWrittenAndKeepsOtherLines();
    void aDatabaseThatSkipsThePackageIsAnError();

private:
    void requireTools(const QStringList &tools);
};

void TestAssociation::init()
{
    for (const QString &folder : {qEnvironmentVariable("FORMWREN_REGISTRY_DIR"), dataHome(),
                                  qEnvironmentVariable("XDG_CONFIG_HOME")}) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }
}

void TestAssociation::requireTools(const QStringList &tools)
{
    for (const QString &tool : tools) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(tool + QStringLiteral(" is not installed")));
    }
}

void TestAssociation::propertiesWithDefaults()
{
    QObject owner;
    auto *associate = new TMILAssociate(&owner);
    QCOMPARE(associate->parent(), &owner);
    QCOMPARE(publishedProperties(*associate), QStringList({"KeyName", "PathToApp", "IconPath", "Icon", "ShellCmd",
                                                           "Shell", "TypeName", "ShowInNew", "QuickView"}));
    QVERIFY(associate->KeyName.isEmpty() && associate->PathToApp.isEmpty() && associate->IconPath.isEmpty());
    QCOMPARE(associate->Icon, 0);
    QCOMPARE(associate->ShellCmd, QStringLiteral("Open"));
    QVERIFY(associate->Shell.isEmpty() && associate->TypeName.isEmpty());
    QCOMPARE(associate->ShowInNew, false);
    QCOMPARE(associate->QuickView, false);
}

void TestAssociation::registryAfterOperations_data()
{
    QTest::addColumn<QByteArray>("before"); // a null array: no hive file
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QByteArray>("after");

    const QByteArray none;
    const QByteArray own = hive(ownRegistration());
    const QByteArray other = hive(otherRegistration());
    const QByteArray unrelated = hive({"[HKEY_CLASSES_ROOT\\.txt]", "@=\"txtfile\"", "[HKEY_CLASSES_ROOT\\txtfile]"});

    QTest::newRow("associate on a clean hive registers ATTfile") << none << QStringList{"associate"} << own;
    QTest::newRow("associate and then unassociate leaves nothing")
        << none << QStringList{"associate", "unassociate"} << hive({});
    QTest::newRow("associating twice equals associating once") << none << QStringList{"associate", "associate"}
                                                               << own;
    QTest::newRow("the program's own sequence twice equals once")
        << none << QStringList{"unassociate", "associate", "unassociate", "associate"} << own;
    QTest::newRow("another program's registration is replaced by ATTfile")
        << other << QStringList{"unassociate", "associate"} << own;
    QTest::newRow("unassociate after replacing another program leaves .ATT unregistered")
        << other << QStringList{"unassociate", "associate", "unassociate"} << hive({});
    QTest::newRow("unassociate of nothing changes nothing") << unrelated << QStringList{"unassociate"} << unrelated;
    QTest::newRow("unassociate of nothing creates no hive") << none << QStringList{"unassociate"} << none;
    QTest::newRow("associate over another type keeps its description and saves its icon and command")
        << other << QStringList{"associate"}
        << hive({"[HKEY_CLASSES_ROOT\\.ATT]",
                 "@=\"Other.Doc\"",
                 "[HKEY_CLASSES_ROOT\\Other.Doc]",
                 "@=\"Other document\"",
                 "[HKEY_CLASSES_ROOT\\Other.Doc\\DefaultIcon]",
                 "@=\"/opt/formwren/bin/formwren,0\"",
                 "\"Previous\"=\"/usr/bin/other,1\"",
                 "[HKEY_CLASSES_ROOT\\Other.Doc\\shell]",
                 "[HKEY_CLASSES_ROOT\\Other.Doc\\shell\\Open]",
                 "[HKEY_CLASSES_ROOT\\Other.Doc\\shell\\Open\\command]",
                 "@=\"\\\"/opt/formwren/bin/formwren\\\" %1\"",
                 "\"Previous\"=\"/usr/bin/other %1\"",
                 "[HKEY_CLASSES_ROOT\\Other.Doc\\QuickView]",
                 "@=\"*\""});
    QTest::newRow("unassociate puts the saved icon and command back")
        << other << QStringList{"associate", "associate", "unassociate"}
        << hive(otherRegistration()
                + QList<QByteArray>{"[HKEY_CLASSES_ROOT\\Other.Doc\\QuickView]", "@=\"*\""});
    QList<QByteArray> withNew = ownRegistration();
    withNew.insert(2, "[HKEY_CLASSES_ROOT\\.ATT\\ShellNew]");
    withNew.insert(3, "\"NullFile\"=\"\"");
    QTest::newRow("associate with the New menu adds its entry to the extension")
        << none << QStringList{"associate with New menu"} << hive(withNew);
    QTest::newRow("unassociate removes the New-menu entry with the registration")
        << none << QStringList{"associate with New menu", "unassociate"} << hive({});
    QTest::newRow("associate without Quick View removes an earlier mark")
        << none << QStringList{"associate", "associate without Quick View"} << hive(ownRegistration().mid(0, 10));
}

void TestAssociation::registryAfterOperations()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, operations);
    QFETCH(QByteArray, after);

    if (!before.isNull())
        writeBytes(classesHive(), before);
    TMILAssociate associate;
    configure(associate, kProgram);
    for (const QString &operation : operations)
        run(associate, operation);

    QCOMPARE(QFileInfo::exists(classesHive()), !after.isNull());
    QCOMPARE(fileBytes(classesHive()), after);
}

void TestAssociation::aRefusedWriteStopsAtOnce()
{
    writeBytes(classesHive(), hive({}));
    const testsupport::ImmutableFolder readOnly(qEnvironmentVariable("FORMWREN_REGISTRY_DIR"));
    if (!readOnly.ok())
        QSKIP("chattr +i is not available here");
    TMILAssociate associate;
    configure(associate, kProgram);
    try {
        associate.Associate(QStringLiteral(".ATT"));
        QFAIL("a refused write was not reported");
    } catch (const RegistryError &error) {
        QCOMPARE(error.message(), QStringLiteral("Failed to set data for '' (%1: Operation not permitted)")
                                      .arg(qEnvironmentVariable("FORMWREN_REGISTRY_DIR")));
    }
    QCOMPARE(fileBytes(classesHive()), hive({}));
    QVERIFY(!QFileInfo::exists(packageFile()));
    QVERIFY(!QFileInfo::exists(mimeappsList()));
}

void TestAssociation::theDesktopOpensAttFilesWithTheProgram()
{
    requireTools({"xdg-mime", "gio", "update-mime-database", "update-desktop-database", "desktop-file-validate",
                  "xmllint"});
    // A stand-in program in a folder whose name holds blanks, quotes, a
    // backquote and dollar signs; it records how it was started.
    const QString folder = testsupport::homeFolder() + "/my \"odd\" `apps` $HOME $(x)";
    QVERIFY(QDir().mkpath(folder));
    const QString program = folder + "/stub";
    const QString record = testsupport::homeFolder() + "/started.txt";
    writeBytes(program, "#!/bin/sh\n{ printf '%s\\n' \"$0\"; for a; do printf '[%s]\\n' \"$a\"; done; } > \""
                            + record.toUtf8() + ".part\" && mv \"" + record.toUtf8() + ".part\" \"" + record.toUtf8()
                            + "\"\n");
    QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner));
    const QString lower = testsupport::homeFolder() + "/y.att";
    const QString upper = testsupport::homeFolder() + "/with blank/X.ATT";
    QDir().mkpath(QFileInfo(upper).path());
    writeBytes(lower, "a=1&b=2");
    writeBytes(upper, "a=1&b=2");

    TMILAssociate associate;
    configure(associate, program);
    associate.Unassociate(QStringLiteral(".ATT"));
    associate.Associate(QStringLiteral(".ATT"));

    const QString type = QStringLiteral("application/x-formwren-att");
    const QString id = QStringLiteral("formwren-filetype-att.desktop");
    QCOMPARE(runTool("xdg-mime", {"query", "filetype", lower}).text, type);
    QCOMPARE(runTool("xdg-mime", {"query", "filetype", upper}).text, type);
    QCOMPARE(runTool("xdg-mime", {"query", "default", type}).text, id);
    const Output gioMime = runTool("gio", {"mime", type});
    QVERIFY2(gioMime.text.startsWith(QStringLiteral("Default application for \u201c%1\u201d: %2").arg(type, id)),
             qPrintable(gioMime.text));
    QVERIFY2(runTool("gio", {"info", "-a", "standard::content-type", upper}).text.contains(
                 "standard::content-type: " + type),
             "gio sees the type");

    const Output validation = runTool("desktop-file-validate", {desktopFile()});
    QVERIFY2(validation.exitCode == 0 && validation.text.isEmpty(), qPrintable(validation.text));
    const Output xml = runTool("xmllint", {"--noout", packageFile()});
    QVERIFY2(xml.exitCode == 0 && xml.text.isEmpty(), qPrintable(xml.text));
    QVERIFY(fileBytes(packageFile()).contains("<comment>Formwren document</comment>"));
    QVERIFY(fileBytes(desktopFile()).contains("Icon=stub\n"));

    QCOMPARE(runTool("gio", {"launch", desktopFile(), upper}).exitCode, 0);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 20000);
    QCOMPARE(QString::fromUtf8(fileBytes(record)), program + "\n[" + upper + "]\n");
}

void TestAssociation::unassociateRemovesWhatWasWrittenAndKeepsOtherLines()
{
    requireTools({"xdg-mime", "update-mime-database", "update-desktop-database"});
    const QByteArray mimeapps = "# my own choices\n"
                                "[Added Associations]\n"
                                "text/plain=gvim.desktop;\n"
                                "\n"
                                "[Default Applications]\n"
                                "; keep this comment\n"
                                "text/html = firefox.desktop;\n"
                                "Application/X-Formwren-ATT=other.desktop;\n"
                                "image/png=eog.desktop\n";
    writeBytes(mimeappsList(), mimeapps);
    TMILAssociate associate;
    configure(associate, kProgram);
    associate.Associate(QStringLiteral(".ATT"));
    const QByteArray associated = fileBytes(mimeappsList());
    QCOMPARE(associated, QByteArray(mimeapps).replace("Application/X-Formwren-ATT=other.desktop;",
                                                      "Application/X-Formwren-ATT=formwren-filetype-att.desktop;"
                                                      "other.desktop;"));

    associate.Unassociate(QStringLiteral(".ATT"));
    QCOMPARE(fileBytes(mimeappsList()), mimeapps);
    QVERIFY(!QFileInfo::exists(packageFile()));
    QVERIFY(!QFileInfo::exists(desktopFile()));
    writeBytes(testsupport::homeFolder() + "/z.att", "a=1");
    QVERIFY(runTool("xdg-mime", {"query", "filetype", testsupport::homeFolder() + "/z.att"}).text
            != QLatin1String("application/x-formwren-att"));
    QVERIFY(!fileBytes(dataHome() + "/mime/types").contains("x-formwren-att"));

    // Without another program's line, the default goes with the registration.
    writeBytes(mimeappsList(), "[Default Applications]\ntext/html=firefox.desktop;\n");
    associate.Associate(QStringLiteral(".ATT"));
    QCOMPARE(runTool("xdg-mime", {"query", "default", "application/x-formwren-att"}).text,
             QStringLiteral("formwren-filetype-att.desktop"));
    associate.Unassociate(QStringLiteral(".ATT"));
    QCOMPARE(fileBytes(mimeappsList()), QByteArray("[Default Applications]\ntext/html=firefox.desktop;\n"));
    QCOMPARE(runTool("xdg-mime", {"query", "default", "application/x-formwren-att"}).text, QString());
}

void TestAssociation::aDatabaseThatSkipsThePackageIsAnError()
{
    // An update-mime-database that succeeds without building anything, as
    // the real one does when it rejects a package.
    const QString tools = testsupport::homeFolder() + "/fake-tools";
    QDir().mkpath(tools);
    writeBytes(tools + "/update-mime-database", "#!/bin/sh\nexit 0\n");
    QVERIFY(QFile::setPermissions(tools + "/update-mime-database", QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tools) + ':' + path);

    TMILAssociate associate;
    configure(associate, kProgram);
    QString message;
    try {
        associate.Associate(QStringLiteral(".ATT"));
    } catch (const FileCreateError &error) {
        message = error.message();
    }
    qputenv("PATH", path);
    QVERIFY2(message.startsWith(QStringLiteral("Cannot create file %1 (update-mime-database did not take it")
                                    .arg(packageFile())),
             qPrintable(message));
}

FORMWREN_TEST_MAIN(TestAssociation)
#include "tst_association.moc"
