// TMRegistry over hive files in a temporary folder: the outcome of every
// operation on present and missing keys and values, typed reads and writes,
// a hive the user may only read, damaged hives, and two processes writing
// into one hive at once.

#include "Error.h"
#include "MRegistry.h"
#include "RegistryStore.h"
#include "TestFiles.h"
#include "PublishedProperties.h"
#include "TestFolders.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <bit>

// Drives a TMRegistry through its published properties and judges what Execute did from the
// outside. A test puts raw bytes in a hive file or starts without one, sets Fonction, Type, Key,
// ValueName and a value property, then calls Execute. The outcome is read from the events an
// EventLog gathered, the message of a thrown RegistryError, the value property and the bytes of
// the hive file. An EventLog has to be attached before Execute and stay alive while the component
// can still fire. The two enums are declared as metatypes because the data tables carry them as
// columns.
Q_DECLARE_METATYPE(MRegistryFonction)
Q_DECLARE_METATYPE(MRegistryType)

namespace {

// Has to name the same key as the section line T below: the outcome rows expect changes to this
// key to show up in that section.
const QString kKey = QStringLiteral("Software\\T");

// A hive of HKEY_CURRENT_USER as the store writes it: each "[" line opens a
// key section, the other lines are its values.
QByteArray hive(const QList<QByteArray> &lines)
{
    // The results are compared byte for byte, so this layout has to match the store's exactly.
    // hive({S, T}) gives the header line, a blank line, S, a blank line, T and a closing blank
    // line, with CR LF at every line end.
    QByteArray text = "REGEDIT4\r\n";
    // The blank line belongs in front of a key section; value lines follow their section directly.
    // An empty list yields just the header and one blank line.
    for (const QByteArray &line : lines)
        text += (line.startsWith('[') ? "\r\n" : "") + line + "\r\n";
    return text + "\r\n";
}

// The parent of T. Rows that start without a hive and create T expect a section for this key too,
// because the missing parent is created along with it.
const QByteArray S = "[HKEY_CURRENT_USER\\Software]";
// DeleteKey on this key leaves S behind, so hive({S, T}) becomes hive({S}).
const QByteArray T = "[HKEY_CURRENT_USER\\Software\\T]";

// The default root matches the Root a new TMRegistry starts with, so tests that leave Root alone
// look at the right file.
QString hivePath(RegistryRoot root = RegistryRoot::CurrentUser) { return registryHivePath(root); }

using testsupport::fileBytes;
using testsupport::writeBytes;

const char *valueProperty(MRegistryType type)
{
    // The names go to setProperty() and property(), which look them up as text, so they must match
    // the published properties letter for letter. The switch has no default, which lets a compiler
    // warn when an enumerator is added and not handled here.
    switch (type) {
    case MRegistryType::tString:
        return "vString";
    case MRegistryType::tInt:
        return "vInt";
    case MRegistryType::tFloat:
        return "vFloat";
    case MRegistryType::tBool:
        return "vBool";
    }
    // Reached just for a value outside the four enumerators. No property has an empty name, so
    // setProperty() returns false and the calling test fails.
    return "";
}

// Counts the events of one component and checks that each names it as sender.
struct EventLog
{
    // The handlers capture this object and the registry by address, so a log must not be copied or
    // moved and has to outlive the last Execute it watches. Attaching a second log to the same
    // registry replaces the handlers of the first.
    explicit EventLog(TMRegistry &registry)
    {
        registry.OnNew = [this, &registry](QObject *sender) {
            events << QStringLiteral("OnNew");
            // Once false the flag stays false, so one wrong sender among several events is still
            // noticed at the end.
            senderWasComponent = senderWasComponent && sender == &registry;
        };
        registry.OnOld = [this, &registry](QObject *sender) {
            events << QStringLiteral("OnOld");
            senderWasComponent = senderWasComponent && sender == &registry;
        };
    }
    // Kept in firing order and added up over repeated calls of Execute, so tests can compare a
    // whole sequence.
    QStringList events;
    // Stays true when nothing fires, so it says something only together with a check of the event
    // list.
    bool senderWasComponent = true;
};

// Runs Execute and returns the message of the RegistryError it throws, if any.
QString executeForError(TMRegistry &registry)
{
    // Only RegistryError is caught; an exception of another type leaves the helper and fails the
    // test instead of passing for an expected outcome.
    try {
        registry.Execute();
    } catch (const RegistryError &error) {
        return error.message();
    }
    // An empty text stands for success, which is why the rows that expect no error compare with an
    // empty string.
    return {};
}

} // namespace

// Qt Test pairs a slot with the one of the same name plus "_data" and runs it once per row. The
// pairs must therefore be renamed together.
class TestMRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void propertiesInOrderWithDefaults();
    void executeOutcomes_data();
    void executeOutcomes();
    void readOrWriteCreatesThenReads();
    void everyTypeRoundTrips_data();
    void everyTypeRoundTrips();
    void readOnlyHiveIsReadButNotWritten();
    void damagedHiveIsReportedAndKept_data();
    void damagedHiveIsReportedAndKept();
    void twoProcessesLoseNoWrites();
};

// Qt Test calls this before every test function and every data row. Rows that expect no hive file
// at the start depend on it, as the row before may have written one.
void TestMRegistry::init() { testsupport::testFolders().reset({testsupport::Folder::Registry}); }

void TestMRegistry::propertiesInOrderWithDefaults()
{
    // Pins the size of the enums and, in the lines below, the numbers of some enumerators.
    // Inserting or reordering enumerators shifts these numbers and fails here.
    static_assert(sizeof(MRegistryRoot) == 1 && sizeof(MRegistryFonction) == 1 && sizeof(MRegistryType) == 1);
    QCOMPARE(int(MRegistryRoot::HKEYCLASSESROOT), 1);
    QCOMPARE(int(MRegistryRoot::HKEYDYNDATA), 5);
    QCOMPARE(int(MRegistryFonction::DeleteValue), 4);
    QCOMPARE(int(MRegistryType::tBool), 3);

    QObject owner;
    // Owned by its parent: the QObject on the stack deletes it at the end of the test, so there is
    // no delete here.
    auto *registry = new TMRegistry(&owner);
    QCOMPARE(registry->parent(), &owner);
    // The comparison includes the order, so moving a property declaration fails the test even when
    // the set of names stays the same.
    QCOMPARE(publishedProperties(*registry),
             QStringList({"Root", "Fonction", "Type", "ValueName", "vString", "vInt", "vFloat", "vBool", "Key"}));

    // Handlers are optional. Other tests call Execute on components that have none set.
    QVERIFY(!registry->OnNew);
    QVERIFY(!registry->OnOld);
    QCOMPARE(registry->Root, MRegistryRoot::HKEYCURRENTUSER);
    // readOrWriteCreatesThenReads leaves Fonction unset and relies on this default, and
    // readOnlyHiveIsReadButNotWritten does the same with the default Type.
    QCOMPARE(registry->Fonction, MRegistryFonction::ReadOrWrite);
    QCOMPARE(registry->Type, MRegistryType::tString);
    QVERIFY(registry->Key.isEmpty());
    QVERIFY(registry->ValueName.isEmpty());
    QVERIFY(registry->vString.isEmpty());
    QCOMPARE(registry->vInt, 0);
    QCOMPARE(registry->vFloat, 0.0f);
    QCOMPARE(registry->vBool, false);
}

void TestMRegistry::executeOutcomes_data()
{
    QTest::addColumn<QByteArray>("before"); // a null array: no hive file
    QTest::addColumn<MRegistryFonction>("fonction");
    QTest::addColumn<MRegistryType>("type");
    QTest::addColumn<QString>("valueName");
    // A QVariant, because the property it is stored in changes with the type column. The same
    // holds for the output column.
    QTest::addColumn<QVariant>("input");
    // Empty means that no event may fire. In this table the rows that expect an error leave it
    // empty, and the others name exactly one event.
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QVariant>("output");
    // Doubles appear as eight bytes, lowest byte first: 1.5 is 3ff8000000000000 in hexadecimal and
    // is written 00,00,00,00,00,00,f8,3f. Numbers appear as eight hexadecimal digits, so 42 is
    // 0000002a. A null array here means that no file may exist afterwards.
    QTest::addColumn<QByteArray>("after");

    using F = MRegistryFonction;
    using Y = MRegistryType;
    const QString n = QStringLiteral("n");
    // Default constructed and so null, which isNull() tells apart from an empty array. It must not
    // be replaced by "", which would stand for an existing file without content.
    const QByteArray none;
    const QString ok;
    // newRow() returns a reference to a row that cannot be copied, and a lambda with a deduced
    // return type would return it by value. Handing out the address and dereferencing it at each
    // use avoids the copy.
    auto row = [](const char *name) { return &QTest::newRow(name); };

    *row("Read of a missing text value in an existing key gives empty text and fires OnOld")
        << hive({S, T}) << F::Read << Y::tString << n << QVariant("old") << "OnOld" << ok << QVariant("")
        << hive({S, T});
    *row("Read where the key is missing changes nothing and fires OnNew")
        << none << F::Read << Y::tInt << n << QVariant(7) << "OnNew" << ok << QVariant(7) << none;
    *row("ReadOrWrite of a number where the key is missing creates the key and stores the number")
        << none << F::ReadOrWrite << Y::tInt << n << QVariant(42) << "OnNew" << ok << QVariant(42)
        << hive({S, T, "\"n\"=dword:0000002a"});
    *row("ReadOrWrite of a number where the key exists reads the stored number")
        << hive({S, T, "\"n\"=dword:0000002a"}) << F::ReadOrWrite << Y::tInt << n << QVariant(0) << "OnOld" << ok
        << QVariant(42) << hive({S, T, "\"n\"=dword:0000002a"});
    *row("ReadOrWrite of a number where the key exists without the value fails and writes nothing")
        << hive({S, T}) << F::ReadOrWrite << Y::tInt << n << QVariant(9) << ""
        << "Failed to get data for 'n'" << QVariant(9) << hive({S, T});
    *row("Write of a float stores the double in eight bytes")
        << hive({S, T}) << F::Write << Y::tFloat << n << QVariant(1.5f) << "OnOld" << ok << QVariant(1.5f)
        << hive({S, T, "\"n\"=hex:00,00,00,00,00,00,f8,3f"});
    *row("Read of a stored double 0.1 gives the single nearest to 0.1")
        << hive({S, T, "\"n\"=hex:9a,99,99,99,99,99,b9,3f"}) << F::Read << Y::tFloat << n << QVariant(0.0f) << "OnOld"
        << ok << QVariant(0.1f) << hive({S, T, "\"n\"=hex:9a,99,99,99,99,99,b9,3f"});
    *row("Write of a true boolean where the key is missing stores the number 1")
        << none << F::Write << Y::tBool << n << QVariant(true) << "OnNew" << ok << QVariant(true)
        << hive({S, T, "\"n\"=dword:00000001"});
    *row("Read of a boolean takes any non-zero number as true")
        << hive({S, T, "\"n\"=dword:80000000"}) << F::Read << Y::tBool << n << QVariant(false) << "OnOld" << ok
        << QVariant(true) << hive({S, T, "\"n\"=dword:80000000"});
    *row("Read of a boolean stored as 0 gives false")
        << hive({S, T, "\"n\"=dword:00000000"}) << F::Read << Y::tBool << n << QVariant(true) << "OnOld" << ok
        << QVariant(false) << hive({S, T, "\"n\"=dword:00000000"});
    *row("DeleteValue of a missing value is no failure and fires OnOld")
        << hive({S, T, "\"m\"=\"x\""}) << F::DeleteValue << Y::tString << n << QVariant("") << "OnOld" << ok
        << QVariant("") << hive({S, T, "\"m\"=\"x\""});
    *row("DeleteValue removes only the named value")
        << hive({S, T, "\"n\"=\"x\"", "\"m\"=\"y\""}) << F::DeleteValue << Y::tString << n << QVariant("") << "OnOld"
        << ok << QVariant("") << hive({S, T, "\"m\"=\"y\""});
    *row("DeleteKey of a missing key deletes nothing and fires OnNew")
        << hive({S}) << F::DeleteKey << Y::tString << n << QVariant("") << "OnNew" << ok << QVariant("") << hive({S});
    *row("DeleteKey removes a key without subkeys with its values")
        << hive({S, T, "\"n\"=\"x\""}) << F::DeleteKey << Y::tString << n << QVariant("") << "OnOld" << ok
        << QVariant("") << hive({S});
    *row("DeleteKey leaves a key with subkeys in place and fires OnOld")
        << hive({S, T, "[HKEY_CURRENT_USER\\Software\\T\\Sub]"}) << F::DeleteKey << Y::tString << n << QVariant("")
        << "OnOld" << ok << QVariant("") << hive({S, T, "[HKEY_CURRENT_USER\\Software\\T\\Sub]"});
    *row("Read of text stored as a number fails as an invalid type")
        << hive({S, T, "\"n\"=dword:00000001"}) << F::Read << Y::tString << n << QVariant("old") << ""
        << "Invalid data type for 'n'" << QVariant("old") << hive({S, T, "\"n\"=dword:00000001"});
    *row("Read of a number stored as text fails as an invalid type")
        << hive({S, T, "\"n\"=\"5\""}) << F::Read << Y::tInt << n << QVariant(3) << ""
        << "Invalid data type for 'n'" << QVariant(3) << hive({S, T, "\"n\"=\"5\""});
    *row("Read of a float in fewer than eight bytes fails as an invalid type")
        << hive({S, T, "\"n\"=hex:00,00,f8,3f"}) << F::Read << Y::tFloat << n << QVariant(2.0f) << ""
        << "Invalid data type for 'n'" << QVariant(2.0f) << hive({S, T, "\"n\"=hex:00,00,f8,3f"});
    *row("Read of a float in more than eight bytes fails to get data")
        << hive({S, T, "\"n\"=hex:00,00,00,00,00,00,f8,3f,00"}) << F::Read << Y::tFloat << n << QVariant(2.0f) << ""
        << "Failed to get data for 'n'" << QVariant(2.0f) << hive({S, T, "\"n\"=hex:00,00,00,00,00,00,f8,3f,00"});
    *row("Read of a float stored as a number fails as an invalid type")
        << hive({S, T, "\"n\"=dword:00000001"}) << F::Read << Y::tFloat << n << QVariant(2.0f) << ""
        << "Invalid data type for 'n'" << QVariant(2.0f) << hive({S, T, "\"n\"=dword:00000001"});
    *row("Read of a number stored in the wrong size fails to get data")
        << hive({S, T, "\"n\"=hex(4):01,02"}) << F::Read << Y::tInt << n << QVariant(3) << ""
        << "Failed to get data for 'n'" << QVariant(3) << hive({S, T, "\"n\"=hex(4):01,02"});
    *row("Read of a missing boolean fails to get data")
        << hive({S, T}) << F::Read << Y::tBool << n << QVariant(true) << ""
        << "Failed to get data for 'n'" << QVariant(true) << hive({S, T});
    *row("Read of expandable text takes it as stored")
        << hive({S, T, "\"n\"=hex(2):25,48,4f,4d,45,25,00"}) << F::Read << Y::tString << n << QVariant("") << "OnOld"
        << ok << QVariant("%HOME%") << hive({S, T, "\"n\"=hex(2):25,48,4f,4d,45,25,00"});
    *row("Read of a text value without data gives empty text")
        << hive({S, T, "\"n\"=hex(1):"}) << F::Read << Y::tString << n << QVariant("old") << "OnOld" << ok
        << QVariant("") << hive({S, T, "\"n\"=hex(1):"});
    *row("Read of an empty value name reads the key's unnamed value")
        << hive({S, T, "@=\"unnamed\""}) << F::Read << Y::tString << QString() << QVariant("") << "OnOld" << ok
        << QVariant("unnamed") << hive({S, T, "@=\"unnamed\""});
    *row("Read finds a value named in another case")
        << hive({S, T, "\"Path\"=\"p\""}) << F::Read << Y::tString << QStringLiteral("PATH") << QVariant("") << "OnOld"
        << ok << QVariant("p") << hive({S, T, "\"Path\"=\"p\""});
    *row("Write of text where the key is missing creates the key and fires OnNew")
        << hive({S}) << F::Write << Y::tString << n << QVariant("v") << "OnNew" << ok << QVariant("v")
        << hive({S, T, "\"n\"=\"v\""});
    *row("Write of a value whose name cannot be stored fails and keeps the key it created")
        << hive({S}) << F::Write << Y::tString << QStringLiteral("a\nb") << QVariant("v") << ""
        << "Failed to set data for 'a\nb'" << QVariant("v") << hive({S, T});
}

void TestMRegistry::executeOutcomes()
{
    QFETCH(QByteArray, before);
    QFETCH(MRegistryFonction, fonction);
    QFETCH(MRegistryType, type);
    QFETCH(QString, valueName);
    QFETCH(QVariant, input);
    QFETCH(QString, event);
    QFETCH(QString, error);
    QFETCH(QVariant, output);
    QFETCH(QByteArray, after);

    // Tests for null rather than empty, so that a row without a hive starts with no file at all
    // instead of an empty one, which counts as damaged.
    if (!before.isNull())
        writeBytes(hivePath(), before);
    TMRegistry registry;
    registry.Fonction = fonction;
    registry.Type = type;
    registry.Key = kKey;
    registry.ValueName = valueName;
    // setProperty() returns false for a name that is not a declared property, so a wrong name from
    // valueProperty() stops the test here.
    QVERIFY(registry.setProperty(valueProperty(type), input));
    const EventLog log(registry);

    QCOMPARE(executeForError(registry), error);

    // The lists must be equal, so a second event fails the row just as a missing one does.
    QCOMPARE(log.events, event.isEmpty() ? QStringList() : QStringList{event});
    QVERIFY(log.senderWasComponent);
    // QCOMPARE accepts floats that are merely close. Comparing the bits demands the exact single:
    // 0.1f is 3dcccccd, and its neighbour 3dcccccc would fail here although a fuzzy comparison
    // lets it pass.
    if (type == MRegistryType::tFloat)
        QCOMPARE(std::bit_cast<quint32>(registry.vFloat), std::bit_cast<quint32>(output.toFloat()));
    else
        QCOMPARE(registry.property(valueProperty(type)), output);
    // Existence is checked on its own because a null QByteArray compares equal to an empty one, so
    // the next line cannot tell a missing file from an empty file.
    QCOMPARE(QFileInfo::exists(hivePath()), !after.isNull());
    // Comparing the whole file also reveals changes to other keys and values. Failed operations
    // expect the old content, except for the name that cannot be stored, where the newly created
    // key remains.
    QCOMPARE(fileBytes(hivePath()), after);
}

void TestMRegistry::readOrWriteCreatesThenReads()
{
    TMRegistry registry;
    registry.Type = MRegistryType::tInt;
    registry.Key = QStringLiteral("Software\\Counter");
    registry.ValueName = QStringLiteral("count");
    // A negative number, to show that the sign survives storage as an unsigned pattern of 32 bits.
    registry.vInt = -5;
    const EventLog log(registry);

    registry.Execute();
    // Clears the first value, so the -5 found at the end can only have come from the hive.
    registry.vInt = 0;
    registry.Execute();

    // The first call finds no key and writes, the second finds the key and reads.
    QCOMPARE(log.events, QStringList({"OnNew", "OnOld"}));
    QCOMPARE(registry.vInt, -5);
    // -5 as 32 bits is 4294967296 - 5 = 4294967291, which is fffffffb.
    QVERIFY(fileBytes(hivePath()).contains("\"count\"=dword:fffffffb\r\n"));
}

void TestMRegistry::everyTypeRoundTrips_data()
{
    QTest::addColumn<MRegistryType>("type");
    QTest::addColumn<QVariant>("value");

    // Backslashes and quotes have a meaning inside quoted hive text, and a raw line break would
    // end the line. The last two characters need more than one byte in UTF-8.
    QTest::newRow("text with backslashes, quotes and a line break")
        << MRegistryType::tString << QVariant(QStringLiteral("C:\\Program Files\\\"x\"\\\r\nnext \u00e9\u65e5"));
    QTest::newRow("empty text") << MRegistryType::tString << QVariant(QString());
    // The two limits have the bit patterns 80000000 and 7fffffff, on either side of the sign bit.
    QTest::newRow("the lowest number") << MRegistryType::tInt << QVariant(std::numeric_limits<qint32>::min());
    QTest::newRow("the highest number") << MRegistryType::tInt << QVariant(std::numeric_limits<qint32>::max());
    QTest::newRow("a float") << MRegistryType::tFloat << QVariant(-3.25e-7f);
    QTest::newRow("true") << MRegistryType::tBool << QVariant(true);
    QTest::newRow("false") << MRegistryType::tBool << QVariant(false);
}

void TestMRegistry::everyTypeRoundTrips()
{
    QFETCH(MRegistryType, type);
    QFETCH(QVariant, value);

    // Brackets, quotes, semicolons, equals signs and @ all mean something in hive text and must be
    // taken as plain characters here. The last backslash separates keys, so this path has three
    // levels.
    const QString key = QStringLiteral("Software\\Quote\"d [x]; y=z @\\\u00e4\u00f6");
    // The name reads a\"b\\c=d] @ once C++ has resolved the escapes. It checks that a quote after
    // a backslash or an equals sign inside the name does not end the name early.
    const QString name = QStringLiteral("a\\\"b\\\\c=d] @");
    TMRegistry writer;
    writer.Fonction = MRegistryFonction::Write;
    writer.Type = type;
    writer.Key = key;
    writer.ValueName = name;
    QVERIFY(writer.setProperty(valueProperty(type), value));
    writer.Execute();

    // A second component shares no properties with the writer, so what it reads has to come from
    // the hive file.
    TMRegistry reader;
    reader.Root = MRegistryRoot::HKEYCURRENTUSER;
    reader.Fonction = MRegistryFonction::Read;
    reader.Type = type;
    // Keys are found regardless of case, and the umlauts in the path extend that demand beyond
    // ASCII.
    reader.Key = key.toUpper();
    reader.ValueName = name;
    const EventLog log(reader);
    reader.Execute();

    QCOMPARE(log.events, QStringList{"OnOld"});
    QCOMPARE(reader.property(valueProperty(type)), value);
}

void TestMRegistry::readOnlyHiveIsReadButNotWritten()
{
    const QString path = hivePath(RegistryRoot::LocalMachine);
    writeBytes(path,
               "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Brenholt\\Tovalen]\r\n"
               "\"path\"=\"/opt/formwren\"\r\n");
    const QByteArray before = fileBytes(path);
    // Nobody, not even root, may change or replace a file in an immutable folder.
    const testsupport::ImmutableFolder readOnly(QFileInfo(path).path());
    // chattr +i needs special rights and a file system that supports it. Without them the write
    // below would succeed, so the test is skipped instead of failing.
    if (!readOnly.ok())
        QSKIP("chattr +i is not available here");

    TMRegistry registry;
    registry.Root = MRegistryRoot::HKEYLOCALMACHINE;
    registry.Fonction = MRegistryFonction::Read;
    registry.Key = QStringLiteral("Software\\Brenholt\\Tovalen");
    registry.ValueName = QStringLiteral("path");
    const EventLog log(registry);
    // No file can be created in the immutable folder, so reading has to work without placing
    // anything beside the hive.
    registry.Execute();
    QCOMPARE(registry.vString, QStringLiteral("/opt/formwren"));
    QCOMPARE(log.events, QStringList{"OnOld"});

    registry.Fonction = MRegistryFonction::Write;
    registry.vString = QStringLiteral("/elsewhere");
    // The message names the folder that may not be changed, and why.
    QCOMPARE(executeForError(registry),
             QStringLiteral("Failed to set data for 'path' (%1: Operation not permitted)").arg(QFileInfo(path).path()));
    // Still just the event of the earlier Read: a failed write fires nothing.
    QCOMPARE(log.events, QStringList{"OnOld"});

    // Deleting needs full access too: the key counts as missing.
    registry.Fonction = MRegistryFonction::DeleteKey;
    registry.Execute();
    registry.Fonction = MRegistryFonction::DeleteValue;
    registry.Execute();
    // Both deletions add OnNew, the event for a missing key, and neither throws.
    QCOMPARE(log.events, QStringList({"OnOld", "OnNew", "OnNew"}));

    QCOMPARE(fileBytes(path), before);
    // Hidden files are listed as well, so a leftover temporary or lock file would show up.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(path).fileName()});
}

void TestMRegistry::damagedHiveIsReportedAndKept_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");

    // An empty file is an error, unlike a missing one, which counts as a hive without keys.
    QTest::newRow("an empty file") << QByteArray("") << 1;
    QTest::newRow("a file without the REGEDIT4 header") << QByteArray("[HKEY_CURRENT_USER\\Software\\T]\r\n") << 1;
    // The literal is split after \x7f because the E that follows is a hexadecimal digit and would
    // join the escape. The length, 1 + 3 + 3 + 3 = 10, is given because the text contains zero
    // bytes.
    QTest::newRow("binary garbage") << QByteArray("\x7f"
                                                  "ELF\x02\x01\x01\0\0\0",
                                                  10)
                                    << 1;
    QTest::newRow("a hive cut inside a key line") << QByteArray("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Soft") << 3;
    QTest::newRow("a hive cut inside a quoted text")
        << QByteArray("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\T]\r\n\"path\"=\"/usr/sh") << 4;
    QTest::newRow("a hive cut inside a continued hex list")
        << QByteArray("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\T]\r\n\"b\"=hex:01,02,\\\r\n") << 4;
    QTest::newRow("a hive cut after a comma of a hex list")
        << QByteArray("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\T]\r\n\"b\"=hex:01,02,") << 4;
    QTest::newRow("a value before the first key") << QByteArray("REGEDIT4\r\n\"n\"=\"x\"\r\n") << 2;
    QTest::newRow("a key of another hive")
        << QByteArray("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n[HKEY_LOCAL_MACHINE\\Software]\r\n") << 4;
    QTest::newRow("an unknown escape in quotes")
        << QByteArray("REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\T]\r\n\"n\"=\"a\\qb\"\r\n") << 3;
    // The byte e9 opens a sequence of three bytes in UTF-8, but a plain t follows it.
    QTest::newRow("text that is not UTF-8")
        << QByteArray("REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\T]\r\n\"n\"=\"\xe9t\xe9\"\r\n") << 3;
    QTest::newRow("an unknown kind of data")
        << QByteArray("REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\T]\r\n\"n\"=qword:1\r\n") << 3;
}

void TestMRegistry::damagedHiveIsReportedAndKept()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);

    const QString path = hivePath();
    writeBytes(path, text);
    // Only the start of the message is fixed. The explanation after the colon may be worded
    // freely.
    const QString expected = QStringLiteral("The registry file %1 is damaged at line %2: ").arg(path).arg(line);

    TMRegistry registry;
    registry.Key = kKey;
    registry.ValueName = QStringLiteral("n");
    // Reading is refused as well as writing, even when the damage lies outside the wanted key. The
    // file is compared in every round, so the operation that changed it can be told.
    for (const MRegistryFonction fonction : {MRegistryFonction::Write, MRegistryFonction::ReadOrWrite,
                                             MRegistryFonction::Read, MRegistryFonction::DeleteKey}) {
        registry.Fonction = fonction;
        // Replaces the handlers of the previous round, whose log is gone by now. Code added after
        // the loop needs a new log before it calls Execute.
        const EventLog log(registry);
        const QString message = executeForError(registry);
        QVERIFY2(message.startsWith(expected), qPrintable(message));
        QVERIFY(log.events.isEmpty());
        QCOMPARE(fileBytes(path), text);
    }
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(path).fileName()});
}

void TestMRegistry::twoProcessesLoseNoWrites()
{
    constexpr int kCount = 300;
    QProcess first;
    QProcess second;
    // Both processes are started before either is waited for, so that their writes overlap.
    first.start(QStringLiteral(REGISTRY_WRITER), {QStringLiteral("a"), QString::number(kCount)});
    second.start(QStringLiteral(REGISTRY_WRITER), {QStringLiteral("b"), QString::number(kCount)});
    for (QProcess *process : {&first, &second}) {
        QVERIFY(process->waitForFinished(240000));
        // Checked before the exit code, which has no meaning after a crash.
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QVERIFY2(process->exitCode() == 0, process->readAllStandardError().constData());
    }

    const Registry store(RegistryRoot::CurrentUser);
    const std::optional<RegistryKey> key = store.openKey(QStringLiteral("Software\\Race"), RegistryAccess::Read);
    QVERIFY(key);
    // 2 * 300 = 600 names. If one process saved a copy of the hive read before the other's last
    // write, that write would be lost and the count would fall short.
    QCOMPARE(key->valueNames().size(), 2 * kCount);
    TMRegistry reader;
    reader.Fonction = MRegistryFonction::Read;
    reader.Type = MRegistryType::tInt;
    reader.Key = QStringLiteral("Software\\Race");
    for (const char *prefix : {"a", "b"}) {
        for (int i = 0; i < kCount; ++i) {
            reader.ValueName = QLatin1String(prefix) + QString::number(i);
            // The expected values run from 0 to 299, so a -1 left standing shows that nothing was
            // read.
            reader.vInt = -1;
            reader.Execute();
            QCOMPARE(reader.vInt, i);
        }
    }
}

FORMWREN_TEST_GUILESS_MAIN(TestMRegistry)
#include "tst_mregistry.moc"
