// Faults that the program's writers and readers must survive without losing
// anything: a full disk and a folder nobody may change for every writer, and
// settings files and registry hives that were cut short, hold bytes that are
// not UTF-8 or hold a line of ten megabytes.
//
// Cases covered elsewhere are not repeated here: the message save on a full
// disk and in an immutable folder (tst_mainwindow), the settings file and the
// registry hive in an immutable folder (tst_inifile, tst_mregistry), and a
// settings file with a ten-megabyte line that is not UTF-8 (tst_inifile).
// tst_printpdf prints into a missing folder and onto a full disk where no
// earlier file was; here an earlier PDF must survive.

#include "Error.h"
#include "IniFile.h"
#include "MRegistry.h"
#include "MessagePrinting.h"
#include "PrintPreview.h"
#include "RegistryStore.h"
#include "ShellNotify.h"
#include "TestFiles.h"
#include "TestSupport.h"
#include "Unit2.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>

#include <functional>
#include <memory>
#include <optional>

using testsupport::fileBytes;
using testsupport::writeBytes;

namespace {

// Each value selects one case of prepare(), which knows the file that the writer replaces, how its
// error begins and how to run it.
enum class Writer { Settings, Registry, MimePackage, DesktopEntry, DefaultApplications, PdfPrint };
// FullDisk moves the program's folders onto a small disk that is filled after the preparation.
// ImmutableFolder leaves them where they are and locks only the folder of the writer's target.
enum class Fault { FullDisk, ImmutableFolder };

// The cut test finds an entry's line by the key it starts with, so no two lines here may start
// with the same key. The spaces around one equals sign, the comment, the blank line and the
// two-byte characters give the cuts different places to fall.
const QByteArray kSettings = QByteArrayLiteral("; Formwren settings\r\n"
                                               "[PROGRAM]\r\n"
                                               "first run=1\r\n"
                                               "\r\n"
                                               "[Window]\r\n"
                                               "Left = 10\r\n"
                                               "Caption=Form \xc3\xa9t\xc3\xa9\r\n"
                                               "[Last]\r\n"
                                               "k=v\r\n");

// The environment is read on each call, so the path follows a change of XDG_CONFIG_HOME made
// between two calls.
QString settingsPath() { return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/formwren.ini"); }

QString hivePath(RegistryRoot root) { return registryHivePath(root); }

// Hidden and system entries are listed too, so a temporary file that a failed writer leaves behind
// shows up whatever its name. Sorting by name makes two listings comparable.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// HKEY_CLASSES_ROOT with ".att" registered to a type with the given
// description and open command.
QByteArray classesHive(const QByteArray &description, const QByteArray &command)
{
    // Both arguments go between the quotes as they are, without escaping, so a quote or a
    // backslash in them would change the syntax of the hive.
    return "REGEDIT4\r\n\r\n[HKEY_CLASSES_ROOT\\.att]\r\n@=\"attfile\"\r\n\r\n[HKEY_CLASSES_ROOT\\attfile]\r\n@=\""
        + description + "\"\r\n\r\n[HKEY_CLASSES_ROOT\\attfile\\shell\\open\\command]\r\n@=\"" + command + "\"\r\n";
}

// This serves both to create the hive and to attempt the change that must fail; the two calls
// differ only in the value they write.
void writeRegistryValue(const QString &value)
{
    TMRegistry registry;
    registry.Root = MRegistryRoot::HKEYCURRENTUSER;
    registry.Fonction = MRegistryFonction::Write;
    registry.Type = MRegistryType::tString;
    registry.Key = QStringLiteral("Software\\Brenholt\\Tovalen");
    registry.ValueName = QStringLiteral("path");
    registry.vString = value;
    registry.Execute();
}

// A writer brought to the point where its next run has to replace `target`.
struct WriterCase
{
    // The test reads this file before the attempt and compares its bytes afterwards, and it takes
    // the folder to lock and list from this path.
    QString target;
    QString messageStart; // how the error the user sees begins
    // This runs after prepare() has returned, so it must own what it captures and not refer to
    // prepare()'s local variables.
    std::function<void()> attempt;
};

// Puts the earlier file in place and returns the attempt without running it. It needs working
// folders, so it has to be called before the disk is filled or the folder locked, and after any
// move to other folders, because the paths it returns are fixed here.
WriterCase prepare(Writer writer)
{
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    const QString classes = hivePath(RegistryRoot::ClassesRoot);
    const auto associate = [] { shellnotify::associationsChanged(); };
    // The parenthesis stays open because the system's reason follows it. A full message reads
    // "Cannot create file PATH (No space left on device)", and the test checks the reason with its
    // closing parenthesis separately.
    const auto cannotCreate = [](const QString &path) { return QStringLiteral("Cannot create file %1 (").arg(path); };
    switch (writer) {
    case Writer::Settings:
        writeBytes(settingsPath(), kSettings);
        return {settingsPath(), QStringLiteral("Unable to write to %1 (").arg(settingsPath()), [] {
                    // The earlier file holds 1 for this key, so writing 0 is a real change and the
                    // writer has to replace the file.
                    TIniFile(QStringLiteral("formwren.ini"))
                        .WriteString(QStringLiteral("PROGRAM"), QStringLiteral("first run"), QStringLiteral("0"));
                }};
    case Writer::Registry:
        // The first write creates the hive. The attempt writes a different value, so the new
        // content cannot equal what is already there.
        writeRegistryValue(QStringLiteral("/opt/formwren"));
        return {hivePath(RegistryRoot::CurrentUser),
                QStringLiteral("Failed to set data for 'path' (%1: ").arg(hivePath(RegistryRoot::CurrentUser)),
                [] { writeRegistryValue(QStringLiteral("/elsewhere")); }};
    // The first associate() creates the package. Then only the description in the hive changes
    // while the command stays, so the next associate() has a new description to write to the
    // package file.
    case Writer::MimePackage: {
        writeBytes(classes, classesHive("Form data", "/usr/bin/formwren %1"));
        associate();
        writeBytes(classes, classesHive("Mailed form data", "/usr/bin/formwren %1"));
        const QString package = dataHome + QStringLiteral("/mime/packages/formwren-filetype-att.xml");
        return {package, cannotCreate(package), associate};
    }
    // Here the description stays and the open command gains --view, so it is the desktop entry
    // that is out of date at the next associate().
    case Writer::DesktopEntry: {
        writeBytes(classes, classesHive("Form data", "/usr/bin/formwren %1"));
        associate();
        writeBytes(classes, classesHive("Form data", "/usr/bin/formwren --view %1"));
        const QString entry = dataHome + QStringLiteral("/applications/formwren-filetype-att.desktop");
        return {entry, cannotCreate(entry), associate};
    }
    // The hive is the same for both calls of associate(). What differs is the list file, which is
    // overwritten with one that lacks the program's entry, so the expected error names that list.
    case Writer::DefaultApplications: {
        writeBytes(classes, classesHive("Form data", "/usr/bin/formwren %1"));
        associate();
        // The user's own edit took the program's line out again.
        const QString list = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/mimeapps.list");
        writeBytes(list, "[Default Applications]\ntext/plain=gedit.desktop;\n");
        return {list, cannotCreate(list), associate};
    }
    case Writer::PdfPrint: {
        const QString pdf = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Postdata.pdf");
        writeBytes(pdf, "%PDF-1.4 the earlier print\n");
        // The path is captured by value because the lambda outlives this case's local variable.
        return {pdf, QStringLiteral("Cannot write the PDF file %1 (").arg(pdf), [pdf] {
                    TForm2 dialog;
                    QByteArray text;
                    // Each line has 44 characters besides its number, so the 300 lines come to
                    // 13,990 bytes of text, which gives the print several hundred lines to lay
                    // out.
                    for (int i = 0; i < 300; ++i)
                        text += "field" + QByteArray::number(i) + "=a value long enough to fill the disk\r\n";
                    RecordMessage(dialog, text, textcodec::Encoding::Utf8, 8);
                    QPrinter printer(QPrinter::HighResolution);
                    // With the PDF format QPrinter writes to the named file itself, so the test
                    // needs no printer set up on the machine.
                    printer.setOutputFormat(QPrinter::PdfFormat);
                    printer.setOutputFileName(pdf);
                    dialog.PrintPreview1->setPrinter(&printer);
                    dialog.PrintPreview1->PrintAll();
                }};
    }
    }
    // Every enumerator returns above, so this is reached only with a value outside the enum. The
    // empty result has no target and an attempt that cannot be called.
    return {};
}

// The lines of `text`, each with the offset just past its line break.
std::vector<std::pair<QByteArray, qsizetype>> linesWithEnds(const QByteArray &text)
{
    // For "a\r\nb" the result is "a\r\n" with offset 3 and "b" with offset 4. An empty text gives
    // no lines.
    std::vector<std::pair<QByteArray, qsizetype>> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        // A last line without a line break ends at the end of the text. Otherwise the line break
        // belongs to the line, so a cut at this offset leaves the line whole.
        end = end < 0 ? text.size() : end + 1;
        lines.emplace_back(text.mid(start, end - start), end);
        start = end;
    }
    return lines;
}

// The cut test looks up a value's line by its name alone, without its key, so value names must be
// unique across both keys. The hex list of "raw" runs over two lines so that cuts also fall
// between a backslash and its continuation.
const QByteArray kHive = QByteArrayLiteral(
    "REGEDIT4\r\n"
    "\r\n"
    "; written by the program\r\n"
    "[HKEY_CURRENT_USER\\Software\\Brenholt\\Tovalen]\r\n"
    "@=\"default\"\r\n"
    "\"path\"=\"/opt/formwren\"\r\n"
    "\"count\"=dword:0000002a\r\n"
    "\"raw\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,\\\r\n"
    "  14,15,16\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Brenholt\\Tovalen\\Window]\r\n"
    "\"caption\"=\"Form \xc3\xa9t\xc3\xa9\"\r\n"
    "\"expand\"=hex(2):25,00,48,00,00,00\r\n");

// What a hive holds: each key path with the values it has.
using HiveContent = QList<QPair<QString, QList<QPair<QString, RegistryValue>>>>;

// Flattens the tree into a list that can be compared with ==. The order of keys and values counts
// in that comparison, so a rewrite that reorders them is noticed as well.
HiveContent contentOf(const RegistryHive &hive)
{
    HiveContent content;
    // The lambda calls itself, which needs a named std::function captured by reference. Each path
    // it visits is the root or was listed by the hive itself, so findKey() is asked only for keys
    // that exist.
    std::function<void(const QString &)> visit = [&](const QString &path) {
        QList<QPair<QString, RegistryValue>> values;
        for (const HiveValue &value : hive.findKey(path)->values)
            values.append({value.name, value.value});
        // A key is added before its subkeys, so parents come ahead of their children in the list.
        content.append({path, values});
        for (const QString &name : hive.subkeyNames(path))
            visit(registrypath::join(path, name));
    };
    // The empty path stands for the root of the hive.
    visit(QString());
    return content;
}

// The error for a damaged hive names the file and a line it has.
void checkDamageReport(const QString &message, const QString &path, const QByteArray &bytes)
{
    // The dot also matches line breaks, so a reason that quotes a piece of the file containing one
    // still fits the pattern.
    static const QRegularExpression shape(QStringLiteral("^The registry file (.+) is damaged at line (\\d+): (.+)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = shape.match(message);
    // A failed check here returns only from this helper. The caller has to ask
    // QTest::currentTestFailed() to stop as well.
    QVERIFY2(match.hasMatch(), qPrintable(message));
    QCOMPARE(match.captured(1), path);
    const qsizetype line = match.captured(2).toLongLong();
    QVERIFY2(line >= 1 && line <= bytes.count('\n') + 1, qPrintable(message));
}

} // namespace

// The test data columns carry these enums through QVariant, which needs them declared as
// metatypes. The macro specialises a Qt template and so must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(Fault)

class TestFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    // Qt Test pairs a test with its rows by the _data suffix, so the two names must be changed
    // together.
    void aWriterThatCannotWriteKeepsTheEarlierFile_data();
    void aWriterThatCannotWriteKeepsTheEarlierFile();

    void aHiveCutShortIsReadUpToTheCutOrRefusedByLine();
    void aDamagedHiveIsNamedAndNeverRewritten_data();
    void aDamagedHiveIsNamedAndNeverRewritten();
    void aSettingsFileCutShortIsReadAndKept();
};

// Qt Test calls this before every data row as well as before every plain test, so no row depends
// on files written by the one before.
void TestFaults::init()
{
    using testsupport::Folder;
    testsupport::testFolders().reset({Folder::ConfigHome, Folder::DataHome, Folder::Registry});
}

void TestFaults::aWriterThatCannotWriteKeepsTheEarlierFile_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("reason");
    // These are the system's English texts for ENOSPC and EPERM. An immutable folder gives EPERM,
    // not the "Permission denied" of missing access rights.
    const QString full = QStringLiteral("No space left on device");
    const QString immutable = QStringLiteral("Operation not permitted");
    QTest::newRow("the settings file on a full disk") << Writer::Settings << Fault::FullDisk << full;
    QTest::newRow("the registry hive on a full disk") << Writer::Registry << Fault::FullDisk << full;
    QTest::newRow("the MIME package on a full disk") << Writer::MimePackage << Fault::FullDisk << full;
    QTest::newRow("the MIME package in an immutable folder")
        << Writer::MimePackage << Fault::ImmutableFolder << immutable;
    QTest::newRow("the desktop entry on a full disk") << Writer::DesktopEntry << Fault::FullDisk << full;
    QTest::newRow("the desktop entry in an immutable folder")
        << Writer::DesktopEntry << Fault::ImmutableFolder << immutable;
    QTest::newRow("the default applications on a full disk") << Writer::DefaultApplications << Fault::FullDisk << full;
    QTest::newRow("the default applications in an immutable folder")
        << Writer::DefaultApplications << Fault::ImmutableFolder << immutable;
    QTest::newRow("a PDF print on a full disk") << Writer::PdfPrint << Fault::FullDisk << full;
    QTest::newRow("a PDF print in an immutable folder") << Writer::PdfPrint << Fault::ImmutableFolder << immutable;
}

// The order matters: choose the folders, create the earlier file, record it, bring about the
// fault, attempt the write, lift the lock and compare. A fault brought about any earlier would hit
// the preparation instead of the attempt.
void TestFaults::aWriterThatCannotWriteKeepsTheEarlierFile()
{
    QFETCH(Writer, writer);
    QFETCH(Fault, fault);
    QFETCH(QString, reason);
    // Local objects are destroyed in reverse order, so the folders declared after the disk are
    // given up while the disk still exists.
    std::unique_ptr<testsupport::SmallDisk> disk;
    std::unique_ptr<testsupport::FreshFolders> foldersOnDisk;
    if (fault == Fault::FullDisk) {
        disk = std::make_unique<testsupport::SmallDisk>(1024);
        if (!disk->ok())
            QSKIP("cannot mount a small tmpfs here");
        foldersOnDisk = std::make_unique<testsupport::FreshFolders>(disk->path());
        // This has to happen before prepare(), which builds its paths from the environment.
        foldersOnDisk->useInThisProcess();
    }
    const WriterCase writerCase = prepare(writer);
    // A check that fails inside a helper ends only the helper, so the failure is picked up here
    // before the test goes on with an incomplete setup.
    if (QTest::currentTestFailed())
        return;
    const QByteArray earlier = fileBytes(writerCase.target);
    // A missing earlier file would read as empty before and after, and the comparison at the end
    // would then prove nothing.
    QVERIFY(!earlier.isEmpty());
    const QString folder = QFileInfo(writerCase.target).path();
    std::unique_ptr<testsupport::ImmutableFolder> closed;
    if (fault == Fault::FullDisk) {
        disk->fill();
    } else {
        // An immutable folder refuses to have entries created, renamed or removed, which stops a
        // writer that puts a new file in place of the old one.
        closed = std::make_unique<testsupport::ImmutableFolder>(folder);
        if (!closed->ok())
            QSKIP("chattr +i is not available here");
    }
    // Listed once the fault is in place, so the comparison at the end shows what the attempt
    // itself added or removed.
    const QStringList entries = entriesOf(folder);

    // If the attempt throws nothing, this stays empty and the check of how the message begins
    // fails, so a silent failure does not pass.
    QString message;
    try {
        writerCase.attempt();
    } catch (const Error &error) {
        message = error.message();
    }
    // On a full disk there is no lock and this does nothing.
    closed.reset();
    QVERIFY2(message.startsWith(writerCase.messageStart), qPrintable(message));
    QVERIFY2(message.contains(reason + QLatin1Char(')')), qPrintable(message));
    QCOMPARE(fileBytes(writerCase.target), earlier);
    QCOMPARE(entriesOf(folder), entries);
}

// Tries every prefix of kHive, from the empty file to the whole one. Each must either load with
// all its complete values intact or be refused with a line number, and a later change must respect
// whichever outcome it was.
void TestFaults::aHiveCutShortIsReadUpToTheCutOrRefusedByLine()
{
    const QString path = hivePath(RegistryRoot::CurrentUser);
    const RegistryHive whole = RegistryHive::parse(RegistryRoot::CurrentUser, kHive, path);
    const auto lines = linesWithEnds(kHive);
    int read = 0;
    int refused = 0;
    for (qsizetype cut = 0; cut <= kHive.size(); ++cut) {
        const QByteArray part = kHive.left(cut);
        writeBytes(path, part);
        const Registry registry(RegistryRoot::CurrentUser);
        // Set only if loading succeeds, so it also tells the two outcomes apart below.
        std::optional<HiveContent> content;
        QString error;
        try {
            content = contentOf(HiveFile(RegistryRoot::CurrentUser, path).load());
        } catch (const RegistryError &e) {
            error = e.message();
        }
        if (content) {
            ++read;
            // Every value whose lines are whole before the cut reads as in
            // the whole file; the value the cut went through may read as
            // whatever its first part says.
            for (const auto &wholeKey : contentOf(whole)) {
                const QString keyPath = wholeKey.first;
                for (const auto &wholeValue : wholeKey.second) {
                    const QString name = wholeValue.first;
                    const RegistryValue value = wholeValue.second;
                    // Rebuilds how the value's line starts: @= for the default value, which has an
                    // empty name, and "path"= for the value path.
                    const QByteArray quotedName = name.isEmpty() ? QByteArray("@=") : '"' + name.toUtf8() + "\"=";
                    qsizetype end = -1;
                    for (std::size_t i = 0; i < lines.size(); ++i) {
                        if (lines[i].first.startsWith(quotedName) && end < 0) {
                            // For "raw" this is first the end of the line with the backslash, then
                            // the end of the continuation line. A cut between the two therefore
                            // counts as going through the value.
                            end = lines[i].second;
                            // A hex list goes on over the lines ending in a backslash.
                            while (lines[i].first.trimmed().endsWith('\\') && i + 1 < lines.size())
                                end = lines[++i].second;
                        }
                    }
                    // A cut exactly at the end still leaves the value whole, so only a larger end
                    // is skipped.
                    if (end > cut)
                        continue;
                    const auto key = std::find_if(content->cbegin(), content->cend(),
                                                  [&](const auto &entry) { return entry.first == keyPath; });
                    QVERIFY2(key != content->cend(), qPrintable(QStringLiteral("cut at %1: %2").arg(cut).arg(keyPath)));
                    const auto found = std::find_if(key->second.cbegin(), key->second.cend(),
                                                    [&](const auto &entry) { return entry.first == name; });
                    QVERIFY2(found != key->second.cend() && found->second == value,
                             qPrintable(QStringLiteral("cut at %1: value %2").arg(cut).arg(name)));
                }
            }
            // A change keeps everything that was read.
            QVERIFY(registry.createKey(QStringLiteral("Added")).ok());
            // Read back from the file, not from memory. Once the added key is taken out, the rest
            // must equal what was read before the change, including a value that the cut had
            // shortened.
            HiveContent after = contentOf(HiveFile(RegistryRoot::CurrentUser, path).load());
            after.removeIf([](const auto &entry) { return entry.first == QLatin1String("Added"); });
            QCOMPARE(after, *content);
        } else {
            ++refused;
            // The line number is checked against the cut text, since a line that exists only in
            // the whole hive would be a wrong report.
            checkDamageReport(error, path, part);
            // A change is refused with the same report, and the file stays.
            try {
                // The next line is reached only if no exception was thrown, that is, if the
                // damaged hive was accepted for a change.
                static_cast<void>(registry.createKey(QStringLiteral("Added")));
                QFAIL(qPrintable(QStringLiteral("cut at %1: a damaged hive was changed").arg(cut)));
            } catch (const RegistryError &e) {
                QCOMPARE(e.message(), error);
            }
            QCOMPARE(fileBytes(path), part);
        }
        // Catches a failure inside checkDamageReport(), which returns only from itself, and keeps
        // one fault from being repeated for each later cut.
        if (QTest::currentTestFailed())
            return;
    }
    // Both outcomes occur, so both branches above were checked.
    QVERIFY(read > 0);
    QVERIFY(refused > 0);
}

void TestFaults::aDamagedHiveIsNamedAndNeverRewritten_data()
{
    QTest::addColumn<QByteArray>("hive");
    QTest::addColumn<int>("damagedLine"); // 0 when the hive is read
    const QByteArray head = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software]\r\n";
    const QByteArray tenMegabytes(10 * 1024 * 1024, 'a');
    // The loop below adds 1,048,576 items of three characters each, and the closing item has no
    // comma, so the list is well formed and holds 1,048,577 bytes.
    QByteArray hexList = "\"big\"=hex:";
    for (int i = 0; i < 1024 * 1024; ++i)
        hexList += "0f,";
    hexList += "ff";
    QTest::newRow("a blank file has no header on its first line") << QByteArray("\r\n \r\n") << 1;
    QTest::newRow("a key name that is not UTF-8") << head + "[HKEY_CURRENT_USER\\Soft\xffware]\r\n" << 4;
    QTest::newRow("a value name that is not UTF-8") << head + "\"n\xe9\"=\"x\"\r\n" << 4;
    QTest::newRow("a text value that is not UTF-8") << head + "\"n\"=\"caf\xe9\"\r\n" << 4;
    // The byte c3 opens a two-byte sequence, but the closing quote follows it where the second
    // byte belongs.
    QTest::newRow("a text value cut inside a UTF-8 sequence") << head + "\"n\"=\"caf\xc3\"\r\n" << 4;
    QTest::newRow("a ten-megabyte text value is read") << head + "\"n\"=\"" + tenMegabytes + "\"\r\n" << 0;
    // The value after the comment shows that reading goes on past it. The same kind of byte is
    // refused in a name or a text value.
    QTest::newRow("a ten-megabyte comment that is not UTF-8 is kept")
        << head + ";" + QByteArray(10 * 1024 * 1024, '\xff') + "\r\n\"n\"=\"x\"\r\n"
        << 0;
    QTest::newRow("a one-megabyte hex list on one line is read") << head + hexList + "\r\n" << 0;
    // The long run is neither quoted nor marked as dword or hex, so it has no valid form as a
    // value.
    QTest::newRow("a ten-megabyte line of garbage") << head + "\"n\"=" + tenMegabytes + "\r\n" << 4;
}

// Attempts one ordinary write on each hive. A readable hive must gain the value; a damaged one
// must be reported by file and line and stay as it was, byte for byte.
void TestFaults::aDamagedHiveIsNamedAndNeverRewritten()
{
    QFETCH(QByteArray, hive);
    QFETCH(int, damagedLine);
    const QString path = hivePath(RegistryRoot::CurrentUser);
    writeBytes(path, hive);
    TMRegistry writer;
    writer.Root = MRegistryRoot::HKEYCURRENTUSER;
    writer.Fonction = MRegistryFonction::Write;
    writer.Key = QStringLiteral("Software");
    writer.ValueName = QStringLiteral("added");
    writer.vString = QStringLiteral("new");
    QString message;
    try {
        writer.Execute();
    } catch (const RegistryError &error) {
        message = error.message();
    }
    if (damagedLine == 0) {
        QCOMPARE(message, QString());
        const QByteArray rewritten = fileBytes(path);
        // The old content is kept and a value is added, so the file has to grow. For the large
        // rows this also shows that the long line was not cut.
        QVERIFY(rewritten.size() > hive.size());
        QVERIFY(rewritten.contains("\"added\"=\"new\""));
        return;
    }
    // Only the first 200 characters are printed on failure, because the report may quote a line of
    // ten megabytes.
    QVERIFY2(
        message.startsWith(QStringLiteral("The registry file %1 is damaged at line %2: ").arg(path).arg(damagedLine)),
        qPrintable(message.left(200)));
    QCOMPARE(fileBytes(path), hive);
    // The hive must be the only entry in its folder, so a refused write leaves no temporary or
    // backup file beside it.
    QCOMPARE(entriesOf(QFileInfo(path).path()), QStringList{QFileInfo(path).fileName()});
}

// Unlike a hive, a settings file is never refused: every prefix must be readable, and a write to
// it must change one key and leave the others as they were read.
void TestFaults::aSettingsFileCutShortIsReadAndKept()
{
    const IniDocument whole = IniDocument::parse(kSettings);
    const auto lines = linesWithEnds(kSettings);
    const QList<QPair<QString, QString>> keys = {{QStringLiteral("PROGRAM"), QStringLiteral("first run")},
                                                 {QStringLiteral("Window"), QStringLiteral("Left")},
                                                 {QStringLiteral("Window"), QStringLiteral("Caption")},
                                                 {QStringLiteral("Last"), QStringLiteral("k")}};
    for (qsizetype cut = 0; cut <= kSettings.size(); ++cut) {
        const QByteArray part = kSettings.left(cut);
        writeBytes(settingsPath(), part);
        TIniFile ini(QStringLiteral("formwren.ini"));
        // Parsing the cut text directly gives the raw bytes that TIniFile's answer and the
        // rewritten file are judged against.
        const IniDocument partDocument = IniDocument::parse(part);
        for (const auto &entry : keys) {
            const QString section = entry.first;
            const QString key = entry.second;
            const QString value = ini.ReadString(section, key, QStringLiteral("(default)"));
            // All four keys exist in the whole text, so the optional always holds a value here.
            const QString wholeValue = QString::fromUtf8(*whole.value(section.toUtf8(), key.toUtf8()));
            const auto line = std::find_if(lines.cbegin(), lines.cend(), [&](const auto &candidate) {
                return candidate.first.startsWith(key.toUtf8());
            });
            // The line of "first run" ends at offset 45, so from a cut at 45 onwards its value
            // must read as 1. At 44 the line feed is missing and the looser rule below applies.
            if (line->second <= cut) {
                QCOMPARE(value, wholeValue);
                continue;
            }
            // The line the cut went through reads as the part before the
            // cut (a carriage return that lost its line feed stays with it).
            const std::optional<QByteArray> cutValue = partDocument.value(section.toUtf8(), key.toUtf8());
            if (cutValue) {
                // An entry that is present must not fall back to the default, even if the cut left
                // its value empty.
                QVERIFY(value != QLatin1String("(default)"));
                // A cut after "Left = 1" gives 1, which begins the whole value 10. A cut just
                // before the line feed gives the value with a carriage return, which is dropped
                // before comparing.
                QVERIFY2(whole.value(section.toUtf8(), key.toUtf8())
                             ->startsWith(cutValue->chopped(cutValue->endsWith('\r') ? 1 : 0)),
                         qPrintable(value));
            } else {
                QCOMPARE(value, QStringLiteral("(default)"));
            }
        }
        // Written at every cut, so the key is replaced where it survived and added where the cut
        // removed it or its section.
        ini.WriteString(QStringLiteral("Window"), QStringLiteral("Left"), QStringLiteral("20"));
        const IniDocument after = IniDocument::parse(fileBytes(settingsPath()));
        // Where the cut text still has the Left line, everything ahead of it must be kept byte for
        // byte, comment and blank line included.
        QVERIFY(fileBytes(settingsPath()).startsWith(part.left(part.indexOf("Left"))));
        QCOMPARE(after.value("Window", "Left"), std::optional<QByteArray>("20"));
        for (const auto &[section, key] : keys) {
            // The other keys are compared with the cut text and not the whole one, since the write
            // must neither repair nor drop a value that the cut shortened.
            if (key != QLatin1String("Left"))
                QCOMPARE(after.value(section.toUtf8(), key.toUtf8()),
                         partDocument.value(section.toUtf8(), key.toUtf8()));
        }
        if (QTest::currentTestFailed())
            return;
    }
}

FORMWREN_TEST_MAIN(TestFaults)
#include "tst_faults.moc"
