// The registry store over hive files in a temporary folder: the REGEDIT4
// text it writes and reads, names that differ only in case, keys with
// subkeys, and where the hives live.

#include "RegistryStore.h"
#include "TestFiles.h"
#include "TestFolders.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>

namespace {

QString registryFolder() { return qEnvironmentVariable("FORMWREN_REGISTRY_DIR"); }

// Worked out anew on each call, because the path depends on the environment, which one of the
// tests changes.
QString userHive() { return registryHivePath(RegistryRoot::CurrentUser); }

using testsupport::fileBytes;
using testsupport::writeBytes;

// Creates the key, with any parents it lacks, and opens it for writing. It ends the run on failure
// instead of using QVERIFY, which returns without a value and so only fits void functions.
RegistryKey openFull(const Registry &registry, const QString &path)
{
    if (!registry.createKey(path).ok())
        qFatal("cannot create a key");
    std::optional<RegistryKey> key = registry.openKey(path, RegistryAccess::Full);
    if (!key)
        qFatal("cannot open a key");
    return *key;
}

} // namespace

class TestRegistryStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void everyKindRoundTrips_data();
    void everyKindRoundTrips();
    void writesRegedit4Text();
    void keepsUnknownKindsAndCommentsVerbatim();
    void namesIgnoreCaseAndKeepIt();
    void refusesToDeleteAKeyWithSubkeys();
    void refusesNamesTheFileCannotHold();
    void keepsTheFileModeOnRewrite();
    void hivesLiveInTheirFolders();
};

// Qt Test calls this before every test function and every data row, so each starts without the
// hives of the one before. The rows below rely on it, since many of them use the same key.
void TestRegistryStore::init() { testsupport::testFolders().reset({testsupport::Folder::Registry}); }

void TestRegistryStore::everyKindRoundTrips_data()
{
    QTest::addColumn<QString>("keyPath");
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QByteArray>("data");

    // A path of three keys whose names hold characters that mean something in the file's text:
    // quotes, brackets, a semicolon, an equals sign and an at sign, and then letters outside
    // ASCII.
    const QString odd = QStringLiteral("Software\\Quote\"d [x]; y=z @\\\u00e4\u00df \u65e5");
    // The data ends in a backslash. Written without escaping, it would join with the closing quote
    // and the value would never end.
    QTest::newRow("text with backslashes and quotes")
        << odd << QStringLiteral("a\\\"b\\\\c=d]") << RegistryType::String << QByteArray("C:\\Program Files\\\"x\"\\");
    // Holds both kinds of line break, which must come back as they were and not be made alike.
    QTest::newRow("text that spans lines")
        << odd << QStringLiteral("lines") << RegistryType::String << QByteArray("one\r\ntwo\nthree");
    QTest::newRow("empty text in the unnamed value") << odd << QString() << RegistryType::String << QByteArray();
    QTest::newRow("expandable text") << odd << QStringLiteral("x") << RegistryType::ExpandString
                                     << QByteArray("%HOME%\\bin");
    // The data is the number in little-endian order: 78 56 34 12 is 0x12345678.
    QTest::newRow("a 32-bit number") << odd << QStringLiteral("n") << RegistryType::DWord
                                     << QByteArray("\x78\x56\x34\x12", 4);
    // Two bytes can't be written as an eight-digit dword, yet both the type and the short data
    // have to come back.
    QTest::newRow("a number of the wrong size")
        << odd << QStringLiteral("n") << RegistryType::DWord << QByteArray("\x01\x02", 2);
    // Goes past 255, so the bytes run from 0 to 255 and then from 0 to 43, covering every byte
    // value and needing more than one line.
    QByteArray longBinary;
    for (int i = 0; i < 300; ++i)
        longBinary += static_cast<char>(i);
    QTest::newRow("binary data over many lines") << odd << QStringLiteral("b") << RegistryType::Binary << longBinary;
    // The size is given because the data has zero bytes inside and at its end.
    QTest::newRow("a kind this program never uses")
        << QStringLiteral("k") << QStringLiteral("multi") << quint32(7) << QByteArray("a\0b\0\0", 5);
}

void TestRegistryStore::everyKindRoundTrips()
{
    QFETCH(QString, keyPath);
    QFETCH(QString, name);
    QFETCH(quint32, type);
    QFETCH(QByteArray, data);

    const Registry registry(RegistryRoot::CurrentUser);
    QVERIFY(openFull(registry, keyPath).setValue(name, RegistryValue{type, data}).ok());

    // Opens the key again for reading, so the value comes from the store and not from the handle
    // that wrote it.
    const std::optional<RegistryKey> key = registry.openKey(keyPath, RegistryAccess::Read);
    QVERIFY(key);
    const std::optional<RegistryValue> read = key->queryValue(name);
    // Stops here when the value is missing, before the lines below dereference it.
    QVERIFY(read);
    QCOMPARE(read->type, type);
    QCOMPARE(read->data, data);
    // Writing what was read gives the same file again.
    const QByteArray text = fileBytes(registry.hivePath());
    QCOMPARE(RegistryHive::parse(RegistryRoot::CurrentUser, text, registry.hivePath()).serialize(), text);
}

void TestRegistryStore::writesRegedit4Text()
{
    const Registry registry(RegistryRoot::CurrentUser);
    const RegistryKey key = openFull(registry, QStringLiteral("Software\\Brenholt\\Tovalen"));
    QVERIFY(key.setString(QStringLiteral("path"), QStringLiteral("C:\\Formwren \"1\"")).ok());
    QVERIFY(key.setString(QString(), QStringLiteral("default")).ok());
    QVERIFY(key.setDWord(QStringLiteral("count"), 26).ok());
    QVERIFY(key.setBinary(QStringLiteral("raw"), QByteArray("\x00\xff\x10", 3)).ok());

    // Compares the whole file, so order and blank lines count too. Parent keys get sections of
    // their own even without values, values stay in the order they were set, the unnamed value is
    // written as @, and 26 becomes 0000001a.
    QCOMPARE(fileBytes(userHive()),
             QByteArray("REGEDIT4\r\n"
                        "\r\n"
                        "[HKEY_CURRENT_USER\\Software]\r\n"
                        "\r\n"
                        "[HKEY_CURRENT_USER\\Software\\Brenholt]\r\n"
                        "\r\n"
                        "[HKEY_CURRENT_USER\\Software\\Brenholt\\Tovalen]\r\n"
                        "\"path\"=\"C:\\\\Formwren \\\"1\\\"\"\r\n"
                        "@=\"default\"\r\n"
                        "\"count\"=dword:0000001a\r\n"
                        "\"raw\"=hex:00,ff,10\r\n"
                        "\r\n"));
}

// Changes one key and checks that lines the program did not touch keep their text, including
// comments, continued lines, capital letters and odd spacing. Only the line ends change, from LF
// to CRLF.
void TestRegistryStore::keepsUnknownKindsAndCommentsVerbatim()
{
    const QByteArray kept = "REGEDIT4\n"
                            "; written by hand\n"
                            "[HKEY_CURRENT_USER\\Other]\n"
                            "\"multi\"=hex(7):61,00,62,00,\\\n"
                            "    00,00\n"
                            "; about the next value\n"
                            "\"big\"=HEX(b):01,00,00,00,00,00,00,00\n"
                            "\"spaced\" = dword:1\n";
    writeBytes(userHive(), kept);
    const Registry registry(RegistryRoot::CurrentUser);
    // Setting a value under another key is enough to have the whole hive written again.
    QVERIFY(openFull(registry, QStringLiteral("New")).setDWord(QStringLiteral("n"), 1).ok());

    const QByteArray rewritten = fileBytes(userHive());
    QVERIFY(rewritten.contains("; written by hand\r\n[HKEY_CURRENT_USER\\Other]\r\n"));
    QVERIFY(rewritten.contains("\"multi\"=hex(7):61,00,62,00,\\\r\n    00,00\r\n"));
    QVERIFY(rewritten.contains("; about the next value\r\n\"big\"=HEX(b):01,00,00,00,00,00,00,00\r\n"));
    QVERIFY(rewritten.contains("\"spaced\" = dword:1\r\n"));

    const std::optional<RegistryKey> other = registry.openKey(QStringLiteral("Other"), RegistryAccess::Read);
    QVERIFY(other);
    // The text kept above must also be understood: the number in brackets is the type, and the
    // continued line belongs to the same value.
    QCOMPARE(other->queryValue(QStringLiteral("multi"))->type, quint32(7));
    // Six bytes, four from the first line and two from the continuation.
    QCOMPARE(other->queryValue(QStringLiteral("multi"))->data, QByteArray("a\0b\0\0\0", 6));
    // The type in brackets is hexadecimal, so b is 11.
    QCOMPARE(other->queryValue(QStringLiteral("big"))->type, quint32(11));
    // A dword with a single digit is still a full four-byte number, lowest byte first.
    QCOMPARE(other->queryValue(QStringLiteral("spaced"))->data, QByteArray("\x01\0\0\0", 4));
}

// Keys and values are found whatever their case, but the spelling used first is the one kept and
// listed.
void TestRegistryStore::namesIgnoreCaseAndKeepIt()
{
    const Registry registry(RegistryRoot::CurrentUser);
    QVERIFY(openFull(registry, QStringLiteral("Software\\MyApp")).setString(QStringLiteral("Path"), "a").ok());
    const std::optional<RegistryKey> key = registry.openKey(QStringLiteral("SOFTWARE\\myapp"), RegistryAccess::Full);
    QVERIFY(key);
    // Replaces the data of "Path" instead of adding a second value that differs only in case.
    QVERIFY(key->setString(QStringLiteral("PATH"), QStringLiteral("b")).ok());
    // Finds the existing parents in spite of the other spelling, so only Sub is new.
    QVERIFY(registry.createKey(QStringLiteral("software\\MYAPP\\Sub")).ok());

    QCOMPARE(key->valueNames(), QStringList{QStringLiteral("Path")});
    QCOMPARE(key->queryValue(QStringLiteral("path"))->data, QByteArray("b"));
    QCOMPARE(registry.openKey(QStringLiteral("Software"), RegistryAccess::Read)->subkeyNames(),
             QStringList{QStringLiteral("MyApp")});
    // The handle was opened before Sub was created and still lists it, so a handle must not work
    // from an old copy of its key.
    QCOMPARE(key->subkeyNames(), QStringList{QStringLiteral("Sub")});
}

// Deleting does not go down the tree: a key has to lose its subkeys first, and a refused call
// leaves them in place.
void TestRegistryStore::refusesToDeleteAKeyWithSubkeys()
{
    const Registry registry(RegistryRoot::CurrentUser);
    QVERIFY(registry.createKey(QStringLiteral("A\\B")).ok());
    QCOMPARE(registry.deleteKey(QStringLiteral("A")).status, RegistryStatus::HasSubkeys);
    QVERIFY(registry.openKey(QStringLiteral("A\\B"), RegistryAccess::Read));

    // Deletion ignores case as well. With B gone, A has no subkeys left and can be deleted below.
    QVERIFY(registry.deleteKey(QStringLiteral("a\\b")).ok());
    QVERIFY(!registry.openKey(QStringLiteral("A\\B"), RegistryAccess::Read));
    QVERIFY(registry.deleteKey(QStringLiteral("A")).ok());
    QVERIFY(!registry.openKey(QStringLiteral("A"), RegistryAccess::Read));
    // Deleting a key that is already gone is reported, not taken as success.
    QCOMPARE(registry.deleteKey(QStringLiteral("A")).status, RegistryStatus::NotFound);
    // An empty path names no key under the root, so it counts as a bad name and not as a missing
    // key.
    QCOMPARE(registry.deleteKey(QString()).status, RegistryStatus::InvalidName);
}

void TestRegistryStore::refusesNamesTheFileCannotHold()
{
    const Registry registry(RegistryRoot::CurrentUser);
    // Two separators in a row leave an empty key name between them.
    QCOMPARE(registry.createKey(QStringLiteral("a\\\\b")).status, RegistryStatus::InvalidName);
    // Each key is written as one bracketed line, which a line break in its name would cut in two.
    QCOMPARE(registry.createKey(QStringLiteral("a\nb")).status, RegistryStatus::InvalidName);
    const RegistryKey key = openFull(registry, QStringLiteral("a"));
    QCOMPARE(key.setString(QStringLiteral("x\ny"), QStringLiteral("v")).status, RegistryStatus::InvalidName);
    // Text that is not UTF-8 would make the whole hive unreadable.
    QCOMPARE(key.setValue(QStringLiteral("t"), RegistryValue{RegistryType::String, "\xff\xfe"}).status,
             RegistryStatus::InvalidData);
    // C3 opens a two-byte sequence that never ends. Expandable text follows the same rule as plain
    // text.
    QCOMPARE(key.setValue(QStringLiteral("t"), RegistryValue{RegistryType::ExpandString, "a\xc3"}).status,
             RegistryStatus::InvalidData);
    // The bytes refused as text are accepted as binary, because binary data is written as
    // hexadecimal digits.
    QVERIFY(key.setValue(QStringLiteral("t"), RegistryValue{RegistryType::Binary, "\xff\xfe"}).ok());
    // Only the accepted value is there: a refused call must leave nothing behind, neither the name
    // with the line break nor a half-written t.
    QCOMPARE(key.valueNames(), QStringList{QStringLiteral("t")});
    // Opening a path that could not have been created gives no key.
    QVERIFY(!registry.openKey(QStringLiteral("a\\\\b"), RegistryAccess::Read));
}

// A rewrite must not put back default permissions on a hive whose owner has changed them.
void TestRegistryStore::keepsTheFileModeOnRewrite()
{
    const Registry registry(RegistryRoot::CurrentUser);
    // Has to come first, since creating the key also creates the file whose mode is set next.
    const RegistryKey key = openFull(registry, QStringLiteral("a"));
    // Readable by the group but not by others, and 0x6040 in Qt's flags. The mask below removes
    // the 0x0F00 bits, which would otherwise add 0x0600 when the owner runs the test.
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(userHive(), mode));
    QVERIFY(key.setDWord(QStringLiteral("n"), 1).ok());
    // The owner, group and other bits; Qt's "user" bits repeat whichever applies.
    QCOMPARE(QFile::permissions(userHive()) & QFileDevice::Permissions(0xF0FF), mode);
    // The hive must be the only file listed, so a rewrite may not leave a helper file beside it.
    QCOMPARE(QDir(registryFolder()).entryList(QDir::Files), QStringList{QStringLiteral("HKEY_CURRENT_USER.reg")});
}

// With FORMWREN_REGISTRY_DIR set, the hives share one folder and take their file names from their
// roots. Otherwise the machine's hive is found from the program's folder and the user's from the
// configuration folder.
void TestRegistryStore::hivesLiveInTheirFolders()
{
    QCOMPARE(registryHivePath(RegistryRoot::LocalMachine), registryFolder() + "/HKEY_LOCAL_MACHINE.reg");
    QCOMPARE(registryHivePath(RegistryRoot::ClassesRoot), registryFolder() + "/HKEY_CLASSES_ROOT.reg");

    // Declared outside the block, so that the paths are worked out under the changed variable but
    // compared after it.
    QString machine;
    QString user;
    {
        const testsupport::ScopedVariable notRelocated("FORMWREN_REGISTRY_DIR", QByteArray());
        machine = registryHivePath(RegistryRoot::LocalMachine);
        user = registryHivePath(RegistryRoot::CurrentUser);
    }

    // cleanPath folds the step upwards: for a program in /opt/app/bin the folder is
    // /opt/app/share/formwren/registry.
    QCOMPARE(
        machine,
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/formwren/registry/HKEY_LOCAL_MACHINE.reg"));
    // Takes the folder from the environment, so XDG_CONFIG_HOME has to be set when this test runs.
    QCOMPARE(user, qEnvironmentVariable("XDG_CONFIG_HOME") + "/formwren/registry/HKEY_CURRENT_USER.reg");
}

FORMWREN_TEST_GUILESS_MAIN(TestRegistryStore)
#include "tst_registrystore.moc"
