// registry_writer PREFIX COUNT
//
// Writes COUNT numbers, PREFIX0 = 0 to PREFIX<COUNT-1>, into
// HKEY_CURRENT_USER\Software\Race, one TMRegistry Write each, so that two of
// these running at once show whether the store loses concurrent changes.

#include "Error.h"
#include "MRegistry.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    TMRegistry registry;
    registry.Fonction = MRegistryFonction::Write;
    registry.Type = MRegistryType::tInt;
    registry.Key = QStringLiteral("Software\\Race");
    const int count = arguments.at(2).toInt();
    try {
        for (int i = 0; i < count; ++i) {
            registry.ValueName = arguments.at(1) + QString::number(i);
            registry.vInt = i;
            registry.Execute();
        }
    } catch (const Error &error) {
        QTextStream(stderr) << error.message() << '\n';
        return 1;
    }
    return 0;
}
