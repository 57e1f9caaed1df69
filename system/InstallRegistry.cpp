// formwren-install-registry HIVE_FOLDER DATA_FOLDER
//
// Run by the installation: records DATA_FOLDER, the installed data folder
// whose "messages" folder holds the user's saved messages, as the value
// "path" of HKEY_LOCAL_MACHINE\Software\Brenholt\Tovalen in the hive kept in
// HIVE_FOLDER. Other keys and values of that hive are kept.

#include "Error.h"
#include "RegistryStore.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (arguments.size() != 3) {
        err << "usage: formwren-install-registry HIVE_FOLDER DATA_FOLDER\n";
        return 2;
    }
    const QString hivePath = arguments.at(1) + QLatin1Char('/') + registryRootName(RegistryRoot::LocalMachine)
        + QStringLiteral(".reg");
    const QString key = QStringLiteral("Software\\Brenholt\\Tovalen");
    try {
        const Registry registry(RegistryRoot::LocalMachine, hivePath);
        RegistryResult result = registry.createKey(key);
        if (result.ok()) {
            const std::optional<RegistryKey> opened = registry.openKey(key, RegistryAccess::Full);
            result = opened ? opened->setString(QStringLiteral("path"), arguments.at(2))
                            : RegistryResult{RegistryStatus::NotFound, {}};
        }
        if (!result.ok()) {
            err << "Cannot write " << hivePath << (result.detail.isEmpty() ? QString() : ": " + result.detail) << '\n';
            return 1;
        }
    } catch (const Error &error) {
        err << error.message() << '\n';
        return 1;
    }
    return 0;
}
