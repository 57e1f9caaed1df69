// The installation's registry step, run as `cmake --install` runs it: the
// installed data folder recorded in HKEY_LOCAL_MACHINE, its "messages"
// folder made, and other values of the hive kept on a second install.

#include "RegistryStore.h"
#include "TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// Runs the registry part of the installation, and the making of the shared
// messages folder that an installation into a prefix of one's own adds, into
// `prefix`, under `destdir` when one is given.
QString install(const QString &prefix, const QString &destdir = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed from the copied environment so that a value set around the test run cannot reach the
    // install step.
    environment.remove(QStringLiteral("FORMWREN_REGISTRY_DIR"));
    if (!destdir.isEmpty())
        environment.insert(QStringLiteral("DESTDIR"), destdir);
    // The registry step runs first, and a failure returns at once, so the folder step is not tried
    // after it.
    for (const char *component : {"machine_registry", "shared_messages"}) {
        QProcess cmake;
        cmake.setProcessEnvironment(environment);
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        cmake.start(QStringLiteral(CMAKE_COMMAND),
                    {QStringLiteral("--install"), QStringLiteral(FORMWREN_BUILD_DIR), QStringLiteral("--prefix"),
                     prefix, QStringLiteral("--component"), QString::fromLatin1(component)});
        // A run passes only if it ends within 120000 ms (two minutes), without a crash and with
        // exit code 0. Otherwise its output, standard error included, is returned, so an empty
        // string means success and a failing QCOMPARE shows what cmake printed.
        if (!cmake.waitForFinished(120000) || cmake.exitStatus() != QProcess::NormalExit || cmake.exitCode() != 0)
            return QString::fromLocal8Bit(cmake.readAll()) + cmake.errorString();
    }
    return {};
}

std::optional<RegistryValue> machineValue(const QString &hiveFolder, const QString &name)
{
    const Registry registry(RegistryRoot::LocalMachine, hiveFolder + "/HKEY_LOCAL_MACHINE.reg");
    const std::optional<RegistryKey> key = registry.openKey(QStringLiteral("Software\\Brenholt\\Tovalen"),
                                                            RegistryAccess::Read);
    return key ? key->queryValue(name) : std::nullopt;
}

} // namespace

class TestInstallRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordsTheDataFolder();
    void keepsOtherValuesOnReinstall();
    void honoursDestdir();
};

void TestInstallRegistry::recordsTheDataFolder()
{
    QTemporaryDir root;
    // The space and the `$1` must reach the hive literally, which checks that quoting and text
    // replacement on the way leave the path alone.
    const QString prefix = root.path() + "/my prefix $1";
    QCOMPARE(install(prefix), QString());

    const QString data = prefix + "/share/formwren";
    const std::optional<RegistryValue> path = machineValue(data + "/registry", "path");
    QVERIFY(path);
    QCOMPARE(path->type, RegistryType::String);
    QCOMPARE(QString::fromUtf8(path->data), data);

    const QFileInfo messages(data + "/messages");
    QVERIFY(messages.isDir());
    // The folder has to belong to the user who ran the install, who may write to it while others
    // may not.
    QCOMPARE(messages.ownerId(), ::geteuid());
    QVERIFY(messages.permissions().testFlag(QFileDevice::WriteOwner));
    QVERIFY(!messages.permissions().testFlag(QFileDevice::WriteOther));
}

void TestInstallRegistry::keepsOtherValuesOnReinstall()
{
    QTemporaryDir root;
    QCOMPARE(install(root.path()), QString());
    const QString hiveFolder = root.path() + "/share/formwren/registry";
    const Registry registry(RegistryRoot::LocalMachine, hiveFolder + "/HKEY_LOCAL_MACHINE.reg");
    const std::optional<RegistryKey> key = registry.openKey(QStringLiteral("Software\\Brenholt\\Tovalen"),
                                                            RegistryAccess::Full);
    QVERIFY(key);
    // Between the installs a wrong folder and an unrelated value are planted: the second install
    // must replace the one and leave the other.
    QVERIFY(key->setString(QStringLiteral("path"), QStringLiteral("/stale")).ok());
    QVERIFY(key->setDWord(QStringLiteral("other"), 7).ok());

    QCOMPARE(install(root.path()), QString());

    QCOMPARE(QString::fromUtf8(machineValue(hiveFolder, "path")->data), root.path() + "/share/formwren");
    // The DWORD 7 is held as four bytes, lowest first: 07 00 00 00. Without the length 4,
    // QByteArray would stop at the first zero and hold one byte.
    QCOMPARE(machineValue(hiveFolder, "other")->data, QByteArray("\x07\0\0\0", 4));
}

void TestInstallRegistry::honoursDestdir()
{
    QTemporaryDir stage;
    QCOMPARE(install(QStringLiteral("/opt/formwren"), stage.path()), QString());

    const std::optional<RegistryValue> path = machineValue(stage.path() + "/opt/formwren/share/formwren/registry",
                                                           "path");
    QVERIFY(path);
    // DESTDIR changes where files are written, not the path they record: the hive lies below the
    // stage, yet names the folder as it will be without the stage in front.
    QCOMPARE(QString::fromUtf8(path->data), QStringLiteral("/opt/formwren/share/formwren"));
    QVERIFY(QFileInfo(stage.path() + "/opt/formwren/share/formwren/messages").isDir());
    // Looks outside the stage, so it holds only on a machine with nothing installed at this path.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/opt/formwren/share/formwren")));
}

FORMWREN_TEST_GUILESS_MAIN(TestInstallRegistry)
#include "tst_installregistry.moc"
