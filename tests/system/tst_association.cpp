// TMILAssociate over a temporary registry and temporary XDG folders: what
// Associate and Unassociate leave in HKEY_CLASSES_ROOT, and what the desktop's
// own tools (xdg-mime, gio, desktop-file-validate, xmllint) then make of the
// files the shell notice wrote.

#include "Error.h"
#include "FreedesktopFiles.h"
#include "HelperProcess.h"
#include "MILAssociate.h"
#include "RegistryStore.h"
#include "TestFiles.h"
#include "PublishedProperties.h"
#include "TestFolders.h"
#include "TestMain.h"

#include "ShellNotify.h"

#include <QDir>
#include <QProcess>

#include <optional>

#include <unistd.h>

using testsupport::fileBytes;
using testsupport::writeBytes;

namespace {

// The program the registrations name: it must exist, since the desktop
// ignores a file type whose program is missing. The hives below are written
// with kPlaceholder, which stands for its path.
const QByteArray kPlaceholder = "/opt/formwren/bin/formwren";
// Built from the test's home folder, so it is known only at run time; hive() puts it in wherever
// the placeholder stands.
QString programPath() { return testsupport::homeFolder() + QStringLiteral("/bin/formwren"); }

QString classesHive() { return registryHivePath(RegistryRoot::ClassesRoot); }
// The environment is read on each call, so a test that changes XDG_DATA_HOME also moves
// packageFile() and desktopFile().
QString dataHome() { return qEnvironmentVariable("XDG_DATA_HOME"); }
QString mimeappsList() { return qEnvironmentVariable("XDG_CONFIG_HOME") + "/mimeapps.list"; }
QString packageFile() { return dataHome() + "/mime/packages/formwren-filetype-att.xml"; }
QString desktopFile() { return dataHome() + "/applications/formwren-filetype-att.desktop"; }

// A HKEY_CLASSES_ROOT hive as the store writes it: "[" lines open keys.
QByteArray hive(const QList<QByteArray> &lines)
{
    // The result is compared byte for byte, so line ends and blank lines count. A key line gets an
    // empty line before it and a value line does not. With no lines at all the text is the header
    // and one empty line, which is a hive that exists but registers nothing.
    QByteArray text = "REGEDIT4\r\n";
    for (const QByteArray &line : lines)
        text += (line.startsWith('[') ? "\r\n" : "") + line + "\r\n";
    text += "\r\n";
    // The replacement runs over the finished text, so it reaches the icon line and the command
    // line alike. Paths such as /usr/bin/other do not contain the placeholder and stay as they
    // are.
    return text.replace(kPlaceholder, programPath().toUtf8());
}

// The registration that Associate writes on a clean hive.
QList<QByteArray> ownRegistration()
{
    // The order matters beyond the comparison, because registryAfterOperations_data() edits this
    // list by position. Of the twelve entries, 0 and 1 are the extension and the last two are the
    // QuickView key with its value.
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
    // No value here is named "Previous". Associating over this type therefore has to create those
    // values, and a hive that still holds one after Unassociate differs from this list.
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
    // The program is quoted and the file argument is not. In the hive this becomes the command
    // value of ownRegistration(), where the store writes each quote with a backslash before it.
    associate.Shell = QLatin1Char('"') + program + QStringLiteral("\" %1");
    associate.TypeName = QStringLiteral("Formwren document");
    associate.ShowInNew = false;
    // The component's own default is false. It is switched on here so that an ordinary Associate
    // also writes the QuickView key.
    associate.QuickView = true;
}

// Runs one of the operations a table row names.
void run(TMILAssociate &associate, const QString &operation)
{
    // Both switches are set anew for every operation, so a row can change them between two steps
    // on the same component. "associate with New menu" keeps Quick View on. A name not listed here
    // runs a plain Associate, so a misspelt operation in a row is not noticed at this point.
    associate.QuickView = operation != QLatin1String("associate without Quick View");
    associate.ShowInNew = operation == QLatin1String("associate with New menu");
    if (operation == QLatin1String("unassociate"))
        associate.Unassociate(QStringLiteral(".ATT"));
    else
        associate.Associate(QStringLiteral(".ATT"));
}

// What a finished tool left behind. The exit code starts at -1 so that a tool that did not finish
// cannot pass for one that ended with 0.
struct Output
{
    int exitCode = -1;
    QString text;
};

Output runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // This is false when the minute runs out and also when the program could not be started. Both
    // give the default Output, with -1 and no text.
    if (!process.waitForFinished(60000))
        return {};
    // Both streams are joined, so a caller that expects empty text also catches complaints on
    // standard error. Trimming drops the final line end, which lets callers compare with the bare
    // answer.
    return {process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError()).trimmed()};
}

// The MIME type that each of the desktop's tools sees for `file`.
QStringList typesSeen(const QString &file)
{
    const QString xdg = runTool("xdg-mime", {"query", "filetype", file}).text;
    QString gio = runTool("gio", {"info", "-a", "standard::content-type", file}).text;
    // gio prints other lines before the attribute. The text is cut at the attribute's name and the
    // second blank-separated field is taken, so "standard::content-type: text/plain" gives
    // "text/plain".
    gio = gio.mid(gio.indexOf("standard::content-type: ")).section(' ', 1, 1).trimmed();
    // The order is fixed, xdg-mime first and gio second. Tests where the two tools disagree rely
    // on it.
    return {xdg, gio};
}

// A shared-mime-info package that claims `pattern` for `type`.
QByteArray claimPackage(const QString &type, const QString &glob)
{
    // The second argument is a complete glob element, not just a pattern, so that a caller can add
    // a weight or case sensitivity.
    return QStringLiteral("<?xml version=\"1.0\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\"><comment>other</comment>%2</mime-type>\n"
                          "</mime-info>\n")
        .arg(type, glob)
        .toUtf8();
}

// Writes a stand-in program at `program` that records how it was started in
// `record` (its path, then each argument in brackets), all at once.
void writeRecordingStub(const QString &program, const QString &record)
{
    QDir().mkpath(QFileInfo(program).path());
    // The script writes to a ".part" file and then renames it. A test that waits for the record to
    // appear can therefore read it at once without finding it half written. The brackets show
    // where each argument begins and ends: a path with a blank that was split would give two
    // bracketed lines.
    writeBytes(program,
               "#!/bin/sh\n{ printf '%s\\n' \"$0\"; for a; do printf '[%s]\\n' \"$a\"; done; } > \"" + record.toUtf8()
                   + ".part\" && mv \"" + record.toUtf8() + ".part\" \"" + record.toUtf8() + "\"\n");
    // A newly written file has no execute permission, and without it neither the desktop nor a
    // shell could start the program.
    QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner));
}

} // namespace

// Each test, and each row of a test with data, starts from the folders that init() resets. The
// home folder is not among them: the program from initTestCase() stays there for the whole run,
// and so does whatever a test writes there. Tests that would be misled by such leftovers remove
// them first.
class TestAssociation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void propertiesWithDefaults();
    void registryAfterOperations_data();
    void registryAfterOperations();
    void aRefusedWriteStopsAtOnce();
    void theDesktopOpensAttFilesWithTheProgram_data();
    void theDesktopOpensAttFilesWithTheProgram();
    void aProgramXdgOpenCannotStartIsReported_data();
    void aProgramXdgOpenCannotStartIsReported();
    void anotherClaimOnTheExtensionGivesWayUntilUnassociate_data();
    void anotherClaimOnTheExtensionGivesWayUntilUnassociate();
    void aClaimThatWinsAnywayIsReported();
    void aToolThatReadsOnlyTheContentIsNoJudge();
    void aHiveOthersCouldChangeIsNotReflected_data();
    void aHiveOthersCouldChangeIsNotReflected();
    void unassociateRemovesWhatWasWrittenAndKeepsOtherLines();
    void aDatabaseThatSkipsThePackageIsAnError();
};

void TestAssociation::initTestCase()
{
    QVERIFY(QDir().mkpath(QFileInfo(programPath()).path()));
    // The script does nothing and ends well. It only has to be there and be executable; tests that
    // need to see how the program was started write a recording stub elsewhere.
    writeBytes(programPath(), "#!/bin/sh\nexit 0\n");
    QVERIFY(QFile::setPermissions(programPath(), QFile::permissions(programPath()) | QFileDevice::ExeOwner));
}

void TestAssociation::init()
{
    using testsupport::Folder;
    // Runs before every data row too, so no hive, MIME package, desktop entry or mimeapps.list is
    // carried from one row to the next.
    testsupport::testFolders().reset({Folder::Registry, Folder::DataHome, Folder::ConfigHome});
}

void TestAssociation::propertiesWithDefaults()
{
    // The owner deletes the component at the end of the test, which is why there is no delete
    // here.
    QObject owner;
    auto *associate = new TMILAssociate(&owner);
    QCOMPARE(associate->parent(), &owner);
    // The list is compared with its order, so adding, renaming or moving a published property
    // means changing it here as well.
    QCOMPARE(publishedProperties(*associate),
             QStringList({"KeyName", "PathToApp", "IconPath", "Icon", "ShellCmd", "Shell", "TypeName", "ShowInNew",
                          "QuickView"}));
    QVERIFY(associate->KeyName.isEmpty() && associate->PathToApp.isEmpty() && associate->IconPath.isEmpty());
    QCOMPARE(associate->Icon, 0);
    // The one text property that does not start out empty.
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

    // Null is not the same as hive({}): null says that no hive file exists, while hive({}) is a
    // file with only its header.
    const QByteArray none;
    const QByteArray own = hive(ownRegistration());
    const QByteArray other = hive(otherRegistration());
    const QByteArray unrelated = hive({"[HKEY_CLASSES_ROOT\\.txt]", "@=\"txtfile\"", "[HKEY_CLASSES_ROOT\\txtfile]"});

    QTest::newRow("associate on a clean hive registers ATTfile") << none << QStringList{"associate"} << own;
    // The file itself remains once it has been written; only its keys are gone.
    QTest::newRow("associate and then unassociate leaves nothing")
        << none << QStringList{"associate", "unassociate"} << hive({});
    QTest::newRow("associating twice equals associating once") << none << QStringList{"associate", "associate"} << own;
    QTest::newRow("the program's own sequence twice equals once")
        << none << QStringList{"unassociate", "associate", "unassociate", "associate"} << own;
    // Unassociate comes first and removes the other program's type together with the extension.
    // Associate then finds .ATT free and registers ATTfile, as on a clean hive. Without that first
    // step the result is the one in the row "associate over another type" below.
    QTest::newRow("another program's registration is replaced by ATTfile")
        << other << QStringList{"unassociate", "associate"} << own;
    QTest::newRow("unassociate after replacing another program leaves .ATT unregistered")
        << other << QStringList{"unassociate", "associate", "unassociate"} << hive({});
    // The keys of .txt must come through unchanged to the byte.
    QTest::newRow("unassociate of nothing changes nothing") << unrelated << QStringList{"unassociate"} << unrelated;
    QTest::newRow("unassociate of nothing creates no hive") << none << QStringList{"unassociate"} << none;
    // With .ATT already pointing to Other.Doc, that type is kept and taken over in place. The old
    // icon "/usr/bin/other,1" and the old command move to "Previous" values beside the new ones,
    // while the description is neither changed nor saved.
    QTest::newRow("associate over another type keeps its description and saves its icon and command")
        << other << QStringList{"associate"}
        << hive({"[HKEY_CLASSES_ROOT\\.ATT]", "@=\"Other.Doc\"", "[HKEY_CLASSES_ROOT\\Other.Doc]",
                 "@=\"Other document\"", "[HKEY_CLASSES_ROOT\\Other.Doc\\DefaultIcon]",
                 "@=\"/opt/formwren/bin/formwren,0\"", "\"Previous\"=\"/usr/bin/other,1\"",
                 "[HKEY_CLASSES_ROOT\\Other.Doc\\shell]", "[HKEY_CLASSES_ROOT\\Other.Doc\\shell\\Open]",
                 "[HKEY_CLASSES_ROOT\\Other.Doc\\shell\\Open\\command]", "@=\"\\\"/opt/formwren/bin/formwren\\\" %1\"",
                 "\"Previous\"=\"/usr/bin/other %1\"", "[HKEY_CLASSES_ROOT\\Other.Doc\\QuickView]", "@=\"*\""});
    // Associating twice is the point of this row. The second run finds the program's own icon and
    // command in place; if it saved those as "Previous", Unassociate would bring back the program
    // itself and not /usr/bin/other. The QuickView key has no saved value and stays behind.
    QTest::newRow("unassociate puts the saved icon and command back")
        << other << QStringList{"associate", "associate", "unassociate"}
        << hive(otherRegistration() + QList<QByteArray>{"[HKEY_CLASSES_ROOT\\Other.Doc\\QuickView]", "@=\"*\""});
    QList<QByteArray> withNew = ownRegistration();
    // Position 2 is just after the extension's own value. The second insertion at 3 then puts the
    // NullFile value under the new ShellNew key and before the ATTfile key.
    withNew.insert(2, "[HKEY_CLASSES_ROOT\\.ATT\\ShellNew]");
    withNew.insert(3, "\"NullFile\"=\"\"");
    QTest::newRow("associate with the New menu adds its entry to the extension")
        << none << QStringList{"associate with New menu"} << hive(withNew);
    QTest::newRow("unassociate removes the New-menu entry with the registration")
        << none << QStringList{"associate with New menu", "unassociate"} << hive({});
    // The first ten entries are the whole registration without the QuickView key and its value.
    QTest::newRow("associate without Quick View removes an earlier mark")
        << none << QStringList{"associate", "associate without Quick View"} << hive(ownRegistration().mid(0, 10));
}

void TestAssociation::registryAfterOperations()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, operations);
    QFETCH(QByteArray, after);

    // Only a null array means that there is no file. An array with just the header is written like
    // any other.
    if (!before.isNull())
        writeBytes(classesHive(), before);
    TMILAssociate associate;
    configure(associate, programPath());
    for (const QString &operation : operations)
        run(associate, operation);

    // Comparing byte arrays does not tell null from empty, so the existence of the file is checked
    // on its own. This is what makes "creates no hive" a real check.
    QCOMPARE(QFileInfo::exists(classesHive()), !after.isNull());
    QCOMPARE(fileBytes(classesHive()), after);
}

void TestAssociation::aRefusedWriteStopsAtOnce()
{
    // The hive has to be written before the folder is marked, because an immutable folder accepts
    // no new entries.
    writeBytes(classesHive(), hive({}));
    // Holds until the end of the test, so the checks after the exception still see the folder
    // locked; reading from it works all the same.
    const testsupport::ImmutableFolder readOnly(qEnvironmentVariable("FORMWREN_REGISTRY_DIR"));
    if (!readOnly.ok())
        QSKIP("chattr +i is not available here");
    TMILAssociate associate;
    configure(associate, programPath());
    try {
        associate.Associate(QStringLiteral(".ATT"));
        QFAIL("a refused write was not reported");
    } catch (const RegistryError &error) {
        // The name in quotes is empty because the refused value is a key's default value, which
        // has none. The path is that of the folder, where the write was refused, and not that of
        // the hive file.
        QCOMPARE(error.message(),
                 QStringLiteral("Failed to set data for '' (%1: Operation not permitted)")
                     .arg(qEnvironmentVariable("FORMWREN_REGISTRY_DIR")));
    }
    // The hive is as it was, and neither the MIME package nor the default application was written.
    // The exception has to leave Associate before the desktop is told anything.
    QCOMPARE(fileBytes(classesHive()), hive({}));
    QVERIFY(!QFileInfo::exists(packageFile()));
    QVERIFY(!QFileInfo::exists(mimeappsList()));
}

void TestAssociation::theDesktopOpensAttFilesWithTheProgram_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("throughLink"); // a path that needs quotes is run through a link that needs none

    QTest::newRow("an ordinary install folder is written unquoted") << "apps" << false;
    // These characters would have to be quoted or escaped in an Exec line, so the entry names a
    // link with a plain path that leads to the program.
    QTest::newRow("blanks, quotes, a backquote and dollar signs go through a link")
        << "my \"odd\" `apps` $HOME $(x)" << true;
    // A percent sign starts a field code such as %f in an Exec line, so it cannot stand there as
    // it is.
    QTest::newRow("a percent sign goes through a link") << "100% sure" << true;
}

void TestAssociation::theDesktopOpensAttFilesWithTheProgram()
{
    QFETCH(QString, folder);
    QFETCH(bool, throughLink);
    FORMWREN_SKIP_WITHOUT({"xdg-mime", "xdg-open", "gio", "update-mime-database", "update-desktop-database",
                           "desktop-file-validate", "xmllint"});
    // A stand-in program that records how it was started.
    const QString program = testsupport::homeFolder() + "/" + folder + "/stub";
    const QString record = testsupport::homeFolder() + "/started.txt";
    // The home folder outlives a row. A record left by the row before would end the wait below
    // before the program had run.
    QFile::remove(record);
    writeRecordingStub(program, record);
    const QString lower = testsupport::homeFolder() + "/y.att";
    // Tests two things at once: the extension in capitals, and a blank in the path, which must
    // still reach the program as one argument.
    const QString upper = testsupport::homeFolder() + "/with blank/X.ATT";
    QDir().mkpath(QFileInfo(upper).path());
    // The content is plain text that says nothing about the type, so a tool can only arrive at the
    // right type by the name.
    writeBytes(lower, "a=1&b=2");
    writeBytes(upper, "a=1&b=2");

    TMILAssociate associate;
    configure(associate, program);
    // The program's own order: an earlier registration is removed before the new one is made.
    associate.Unassociate(QStringLiteral(".ATT"));
    associate.Associate(QStringLiteral(".ATT"));
    // No doubts means that each tool consulted could tell types by name.
    // aToolThatReadsOnlyTheContentIsNoJudge() shows the other case.
    QCOMPARE(associate.doubts(), QStringList());

    const QString type = QStringLiteral("application/x-formwren-att");
    const QString id = QStringLiteral("formwren-filetype-att.desktop");
    QCOMPARE(typesSeen(lower), QStringList({type, type}));
    QCOMPARE(typesSeen(upper), QStringList({type, type}));
    QCOMPARE(runTool("xdg-mime", {"query", "default", type}).text, id);
    const Output gioMime = runTool("gio", {"mime", type});
    // gio puts the type in curly quotes and the default entry after the colon, so this finds the
    // default itself and not just one of the registered programs.
    QVERIFY2(gioMime.text.contains(QStringLiteral("\u201c%1\u201d: %2").arg(type, id)), qPrintable(gioMime.text));

    const QByteArray entry = fileBytes(desktopFile());
    const QString launcher = dataHome() + "/formwren/launchers/formwren-filetype-att";
    const QString started = throughLink ? launcher : program;
    // The line ends on both sides make this match the whole line. A quoted path or an additional
    // argument would fail.
    QVERIFY2(entry.contains("\nExec=" + started.toUtf8() + " %f\n"), entry.constData());
    // For an ordinary path there must be no link at all, not merely an unused one.
    QCOMPARE(QFileInfo(launcher).isSymLink(), throughLink);
    if (throughLink)
        QCOMPARE(QFile::symLinkTarget(launcher), program);
    const Output validation = runTool("desktop-file-validate", {desktopFile()});
    // Empty output is required along with exit status 0, so that a mere warning fails the test
    // too.
    QVERIFY2(validation.exitCode == 0 && validation.text.isEmpty(), qPrintable(validation.text));
    const Output xml = runTool("xmllint", {"--noout", packageFile()});
    QVERIFY2(xml.exitCode == 0 && xml.text.isEmpty(), qPrintable(xml.text));
    QVERIFY(fileBytes(packageFile()).contains("<comment>Formwren document</comment>"));
    // Name and icon come from the program's file name, which is "stub" in every row whatever the
    // folder is called.
    QVERIFY(fileBytes(desktopFile()).contains("Icon=stub\n"));
    QVERIFY(fileBytes(desktopFile()).contains("Name=stub\n"));

    // As GNOME opens a file.
    QCOMPARE(runTool("gio", {"open", upper}).exitCode, 0);
    // gio may return before the program has written its record, so the file is waited for.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 20000);
    // A script sees the path it was started by, so through a link the first line is the launcher
    // and not its target. The second line shows the file as a single argument, blank included.
    QCOMPARE(QString::fromUtf8(fileBytes(record)), started + "\n[" + upper + "]\n");

    // As xdg-open does it on a desktop it handles generically.
    QFile::remove(record);
    testsupport::HelperProcess xdgOpen("xdg-open", {lower}, testsupport::genericDesktopEnvironment());
    // Here the end of xdg-open is waited for, and the record is read directly afterwards without
    // polling.
    QVERIFY2(xdgOpen.finishedCleanly(60000), xdgOpen.process().readAllStandardError().constData());
    QCOMPARE(QString::fromUtf8(fileBytes(record)), started + "\n[" + lower + "]\n");

    // A program whose path needs no quotes any more needs no link either.
    if (throughLink) {
        // The same component now gets a path without special characters. Associating again must
        // remove the link made for the earlier program.
        configure(associate, programPath());
        associate.Associate(QStringLiteral(".ATT"));
        QVERIFY(!QFileInfo(launcher).isSymLink());
    }
}

void TestAssociation::aProgramXdgOpenCannotStartIsReported_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("exec");    // as GIO still runs it
    QTest::addColumn<QString>("finding"); // %1: the program

    // xdg-mime, on such a desktop, finds no program in a quoted Exec line
    // either, and says so first.
    QTest::newRow("blanks and quotes are quoted") << "my \"odd\" apps"
                                                  << "Exec=\"%1\" %f\n"
                                                  << "xdg-mime opens application/x-formwren-att with nothing";
    // In the file, each inner quote and dollar sign has two backslashes: one is used up when the
    // entry's string value is read, the other when the quoted argument is. What runs is sh -c with
    // exec "$0" "$@", where the program is $0 and the opened file is the first of the arguments.
    // The program's own percent sign is doubled.
    QTest::newRow("a percent sign is run through sh")
        << "100% sure"
        << "Exec=sh -c \"exec \\\\\"\\\\$0\\\\\" \\\\\"\\\\$@\\\\\"\" \"%1\" %f\n"
        << "xdg-open, on a desktop it handles generically, cannot start %1";
}

void TestAssociation::aProgramXdgOpenCannotStartIsReported()
{
    QFETCH(QString, folder);
    QFETCH(QString, exec);
    QFETCH(QString, finding);
    FORMWREN_SKIP_WITHOUT({"xdg-open", "update-mime-database", "update-desktop-database"});
    // No link can help where the user's own data folder needs quotes.
    const QString quotedHome = testsupport::homeFolder() + "/data home";
    // The blank in this folder's name is what matters: a launcher link placed below it would need
    // quotes itself.
    QDir().mkpath(quotedHome);
    const testsupport::ScopedVariable data("XDG_DATA_HOME", QFile::encodeName(quotedHome));
    const QString program = testsupport::homeFolder() + "/" + folder + "/stub";
    writeRecordingStub(program, testsupport::homeFolder() + "/started.txt");

    TMILAssociate associate;
    configure(associate, program);
    // Stays empty if nothing is thrown, and the comparison below then fails with the expected text
    // in view.
    QString message;
    try {
        associate.Associate(QStringLiteral(".ATT"));
    } catch (const AssociationError &error) {
        message = error.message();
    }
    QCOMPARE(
        message,
        QStringLiteral("The desktop did not take the association of .ATT (%1)").arg(finding.replace("%1", program)));
    QString escaped = program;
    // Gives the path as it stands in the file: a quote or dollar sign gets two backslashes before
    // it, and a percent sign is doubled. The folder "100% sure" becomes "100%% sure". Putting this
    // in with arg() leaves the %f of the line alone, since that is not a numbered place.
    escaped.replace(QLatin1Char('"'), "\\\\\"").replace(QLatin1Char('$'), "\\\\$").replace(QLatin1Char('%'), "%%");
    // The entry is read after the exception: it stays written although the association was
    // reported as not taken, because GIO can still use it.
    const QByteArray entry = fileBytes(quotedHome + "/applications/formwren-filetype-att.desktop");
    QVERIFY2(entry.contains(exec.arg(escaped).toUtf8()), entry.constData());
}

void TestAssociation::anotherClaimOnTheExtensionGivesWayUntilUnassociate_data()
{
    QTest::addColumn<bool>("systemWide");
    QTest::addColumn<QString>("otherType");
    QTest::addColumn<QString>("error"); // what Associate reports; empty when it takes the extension
    // GIO and xdg-mime each settle a tie of weights their own way, one of
    // them by the type's name: both sides of ours are tried. xdg-mime on a
    // desktop it handles generically asks File::MimeInfo, which lets the
    // system's packages win over the user's whatever their weight: there the
    // association cannot take the extension over, and says so.
    const QString notTaken = QStringLiteral("The desktop did not take the association of .ATT "
                                            "(xdg-mime sees x.att as %1)");
    QTest::newRow("a package of the user named before ours") << false << "application/aaa-other"
                                                             << "";
    QTest::newRow("a package of the user named after ours") << false << "application/zzz-other"
                                                            << "";
    QTest::newRow("a system-wide package named before ours")
        << true << "application/aaa-other" << notTaken.arg("application/aaa-other");
    QTest::newRow("a system-wide package named after ours")
        << true << "application/zzz-other" << notTaken.arg("application/zzz-other");
}

void TestAssociation::anotherClaimOnTheExtensionGivesWayUntilUnassociate()
{
    QFETCH(bool, systemWide);
    QFETCH(QString, otherType);
    QFETCH(QString, error);
    FORMWREN_SKIP_WITHOUT({"xdg-mime", "gio", "update-mime-database", "update-desktop-database"});
    const QString system = testsupport::homeFolder() + "/system-data";
    // Removes the package and database that an earlier row may have left, since init() does not
    // touch this folder.
    QDir(system).removeRecursively();
    const QString packages = (systemWide ? system : dataHome()) + "/mime/packages";
    QDir().mkpath(packages);
    writeBytes(packages + "/other.xml", claimPackage(otherType, "<glob pattern=\"*.att\"/>"));
    // The tool takes the "mime" folder, which is the one above "packages".
    QCOMPARE(runTool("update-mime-database", {QFileInfo(packages).path()}).exitCode, 0);
    const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
    // The system folder goes in front of the existing ones. In the rows for the user's own package
    // the variable is set to the value it already had, so one object serves both cases.
    const testsupport::ScopedVariable systemData("XDG_DATA_DIRS",
                                                 systemWide ? QFile::encodeName(system) + ':' + dataDirs : dataDirs);
    const QString lower = testsupport::homeFolder() + "/x.att";
    const QString upper = testsupport::homeFolder() + "/X.ATT";
    writeBytes(lower, "a=1");
    writeBytes(upper, "a=1");
    // Makes sure the other claim really holds before ours is made. Otherwise the checks after
    // Associate would prove nothing about taking the extension over.
    QCOMPARE(typesSeen(lower), QStringList({otherType, otherType}));

    TMILAssociate associate;
    configure(associate, programPath());
    associate.Unassociate(QStringLiteral(".ATT"));
    QString reported;
    try {
        associate.Associate(QStringLiteral(".ATT"));
    } catch (const AssociationError &e) {
        reported = e.message();
    }
    // An empty text in the row means that no exception was expected, which is also how the
    // variable starts out.
    QCOMPARE(reported, error);
    const QString ours = QStringLiteral("application/x-formwren-att");
    if (error.isEmpty()) {
        QCOMPARE(typesSeen(lower), QStringList({ours, ours}));
        QCOMPARE(typesSeen(upper), QStringList({ours, ours}));
    } else {
        // The refused case is a split one: gio already follows our package while xdg-mime stays
        // with the other type. The error does not undo what was written.
        QCOMPARE(typesSeen(lower), QStringList({otherType, ours}));
    }

    // Must also clean up after an Associate that ended in an exception. The other program's type
    // then comes back for both spellings, which shows that its package was left alone.
    associate.Unassociate(QStringLiteral(".ATT"));
    QCOMPARE(typesSeen(lower), QStringList({otherType, otherType}));
    QCOMPARE(typesSeen(upper), QStringList({otherType, otherType}));
}

void TestAssociation::aClaimThatWinsAnywayIsReported()
{
    FORMWREN_SKIP_WITHOUT({"xdg-mime", "gio", "update-mime-database", "update-desktop-database"});
    // A case-sensitive glob at the highest weight: xdg-mime prefers it for
    // upper-case names whatever else claims them.
    const QString packages = dataHome() + "/mime/packages";
    QDir().mkpath(packages);
    // Only the package is written and the database is not built here. The rebuild that comes with
    // Associate takes this claim in together with ours.
    writeBytes(
        packages + "/other.xml",
        claimPackage("application/zzz-other", "<glob pattern=\"*.ATT\" weight=\"100\" case-sensitive=\"true\"/>"));
    TMILAssociate associate;
    configure(associate, programPath());
    try {
        associate.Associate(QStringLiteral(".ATT"));
        QFAIL("an association the desktop did not take was reported done");
    } catch (const AssociationError &error) {
        // The lower-case name is not the one reported, because a case-sensitive "*.ATT" does not
        // match it. The conflict shows only with the upper-case sample, so Associate has to try
        // both spellings.
        QCOMPARE(error.message(),
                 QStringLiteral("The desktop did not take the association of .ATT "
                                "(xdg-mime sees X.ATT as application/zzz-other)"));
    }
}

void TestAssociation::aToolThatReadsOnlyTheContentIsNoJudge()
{
    FORMWREN_SKIP_WITHOUT({"xdg-mime", "gio", "update-mime-database", "update-desktop-database"});
    // Without the mimetype tool, xdg-mime on a desktop it does not know asks
    // file(1), which sees every sample as plain text.
    const testsupport::ScopedVariable path(
        "PATH", testsupport::pathWithout({"mimetype"}, testsupport::homeFolder() + "/without-mimetype"));
    TMILAssociate associate;
    configure(associate, programPath());
    // Returns normally: a tool that cannot judge leads to a doubt and not to an exception. An
    // AssociationError here would fail the test.
    associate.Associate(QStringLiteral(".ATT"));
    // The control name ends in .png. A tool that still calls it text/plain does not go by names,
    // so its answer about .att files says nothing about the association.
    QCOMPARE(associate.doubts(),
             QStringList({"xdg-mime does not tell file types by their names here "
                          "(it sees control.png as text/plain)"}));
    // What the tools that can judge say holds all the same.
    const QString lower = testsupport::homeFolder() + "/y.att";
    writeBytes(lower, "a=1&b=2");
    // Only the first answer is wrong, for the reason given in the doubt; gio still finds the type
    // by the name.
    QCOMPARE(typesSeen(lower), QStringList({"text/plain", "application/x-formwren-att"}));
    // Asking for a type's default program involves no file, so this answer does not depend on how
    // xdg-mime detects types.
    QCOMPARE(runTool("xdg-mime", {"query", "default", "application/x-formwren-att"}).text,
             "formwren-filetype-att.desktop");
}

void TestAssociation::aHiveOthersCouldChangeIsNotReflected_data()
{
    QTest::addColumn<QString>("change"); // what is done to the registry folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder every user may write") << "folder 0777"
                                                   << "other users may write to it";
    // The folder is left as it was, so the path blamed is the hive file itself.
    QTest::newRow("a hive file every user may write") << "file 0666"
                                                      << "other users may write to it";
    QTest::newRow("a folder another user owns") << "folder owned by nobody"
                                                << "owned by another user (user id 65534)";
    // The message is expected to name the hive by the path through the link, but to blame the
    // folder that the link leads to.
    QTest::newRow("a link to a folder every user may write") << "link"
                                                             << "other users may write to it";
}

void TestAssociation::aHiveOthersCouldChangeIsNotReflected()
{
    QFETCH(QString, change);
    QFETCH(QString, reason);
    // Filled only in the link row, but declared out here so that the changed variable lasts until
    // the checks are done.
    std::optional<testsupport::ScopedVariable> relinked;
    // Taken before any relinking, so that the last lines restore the real registry folder and not
    // the link.
    QString folder = qEnvironmentVariable("FORMWREN_REGISTRY_DIR");
    QString blamedPath = folder;
    // A complete registration, so that there is something to reflect. Without it, the missing
    // package and entry would not show that the hive was refused.
    writeBytes(classesHive(), hive(ownRegistration()));
    if (change == "folder 0777") {
        // Qt's permission values use one hexadecimal digit each for owner, user, group and others,
        // so 0x7777 is mode 0777. In the same way 0x6666 is 0666, and 0x7700 is 0700.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
    } else if (change == "file 0666") {
        QVERIFY(QFile::setPermissions(classesHive(), QFileDevice::Permissions(0x6666)));
        blamedPath = classesHive();
    } else if (change == "folder owned by nobody") {
        if (::getuid() != 0)
            QSKIP("only the superuser can give a folder to another user");
        QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
    } else {
        const QString shared = testsupport::homeFolder() + "/shared";
        QDir(shared).removeRecursively();
        QVERIFY(QDir().mkpath(shared));
        QVERIFY(QFile::setPermissions(shared, QFileDevice::Permissions(0x7777)));
        // The hive is copied so that the program finds the same registration through the link.
        QVERIFY(QFile::copy(classesHive(), shared + "/HKEY_CLASSES_ROOT.reg"));
        const QString link = testsupport::homeFolder() + "/registry-link";
        // A link left from an earlier run has to go first, since QFile::link does not replace an
        // existing file.
        QFile::remove(link);
        QVERIFY(QFile::link(shared, link));
        relinked.emplace("FORMWREN_REGISTRY_DIR", QFile::encodeName(link));
        blamedPath = shared;
    }

    try {
        // Called directly and without a component, so that only the step from the hive to the
        // desktop files is tested.
        shellnotify::associationsChanged();
        QFAIL("a hive that others could change was reflected");
    } catch (const RegistryError &error) {
        QCOMPARE(error.message(),
                 QStringLiteral("The registry file %1 is not used for file types (%2: %3)")
                     .arg(classesHive(), blamedPath, reason));
    }
    // The refusal has to come before the first file is written, not part-way.
    QVERIFY(!QFileInfo::exists(packageFile()));
    QVERIFY(!QFileInfo::exists(desktopFile()));
    ::chown(QFile::encodeName(folder).constData(), ::getuid(), ::getgid());
    // Gives the folder back to its owner alone, as the next reset of the registry folder needs
    // access to it.
    QFile::setPermissions(folder, QFileDevice::Permissions(0x7700));
}

void TestAssociation::unassociateRemovesWhatWasWrittenAndKeepsOtherLines()
{
    FORMWREN_SKIP_WITHOUT({"xdg-mime", "update-mime-database", "update-desktop-database"});
    // Holds what a careless rewrite would lose: both kinds of comment, another group, blanks
    // around "=", and a last line without a semicolon. It also has a line for our own type, spelt
    // with capitals and already naming another program.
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
    configure(associate, programPath());
    associate.Associate(QStringLiteral(".ATT"));
    const QByteArray associated = fileBytes(mimeappsList());
    // Only one line may differ. Our entry goes in front of other.desktop in the line that is
    // there, although its spelling differs in case, and no second line for the type is added.
    QCOMPARE(associated,
             QByteArray(mimeapps).replace("Application/X-Formwren-ATT=other.desktop;",
                                          "Application/X-Formwren-ATT=formwren-filetype-att.desktop;"
                                          "other.desktop;"));

    associate.Unassociate(QStringLiteral(".ATT"));
    // Back to the byte, with other.desktop the default again. Only our own entry is taken out of
    // the list.
    QCOMPARE(fileBytes(mimeappsList()), mimeapps);
    QVERIFY(!QFileInfo::exists(packageFile()));
    QVERIFY(!QFileInfo::exists(desktopFile()));
    writeBytes(testsupport::homeFolder() + "/z.att", "a=1");
    QVERIFY(runTool("xdg-mime", {"query", "filetype", testsupport::homeFolder() + "/z.att"}).text
            != QLatin1String("application/x-formwren-att"));
    // This list is produced by update-mime-database, so the type's absence shows that the database
    // was rebuilt after the package was deleted.
    QVERIFY(!fileBytes(dataHome() + "/mime/types").contains("x-formwren-att"));

    // Without another program's line, the default goes with the registration.
    writeBytes(mimeappsList(), "[Default Applications]\ntext/html=firefox.desktop;\n");
    associate.Associate(QStringLiteral(".ATT"));
    QCOMPARE(runTool("xdg-mime", {"query", "default", "application/x-formwren-att"}).text,
             QStringLiteral("formwren-filetype-att.desktop"));
    associate.Unassociate(QStringLiteral(".ATT"));
    // The line for our type disappears entirely when no other program is left in it, and the rest
    // of the group stays.
    QCOMPARE(fileBytes(mimeappsList()), QByteArray("[Default Applications]\ntext/html=firefox.desktop;\n"));
    // An empty answer means that xdg-mime knows no default for the type.
    QCOMPARE(runTool("xdg-mime", {"query", "default", "application/x-formwren-att"}).text, QString());
}

void TestAssociation::aDatabaseThatSkipsThePackageIsAnError()
{
    // An update-mime-database that succeeds without building anything, as
    // the real one does when it rejects a package.
    const QString tools = testsupport::homeFolder() + "/fake-tools";
    QDir().mkpath(tools);
    writeBytes(tools + "/update-mime-database", "#!/bin/sh\nexit 0\n");
    // The shell has to read the script as well as execute it, so both permissions are given.
    QVERIFY(QFile::setPermissions(tools + "/update-mime-database", QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Placed first in PATH, the script is found before the real tool, and the other tools are
    // still found in the folders after it.
    const testsupport::ScopedVariable path("PATH", QFile::encodeName(tools) + ':' + qgetenv("PATH"));

    TMILAssociate associate;
    configure(associate, programPath());
    QString message;
    try {
        associate.Associate(QStringLiteral(".ATT"));
    } catch (const FileCreateError &error) {
        // The exception is of another type than AssociationError: the package did not get into the
        // database, so the question of which program the desktop chose does not come up.
        message = error.message();
    }
    // Only the beginning is compared, up to the name of the tool and its refusal; what follows in
    // the message is left open. The file named is the package, not the database.
    QVERIFY2(message.startsWith(
                 QStringLiteral("Cannot create file %1 (update-mime-database did not take it").arg(packageFile())),
             qPrintable(message));
}

FORMWREN_TEST_GUILESS_MAIN(TestAssociation)
#include "tst_association.moc"
