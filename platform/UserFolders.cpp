/*
 * Finds the user's configuration and runtime folders from the environment, with ~/.config and the
 * temporary folder as fallbacks.
 */
#include "UserFolders.h"

#include <QDir>
#include <QFile>

namespace userfolders {
namespace {

QString absoluteFromEnvironment(const char *name)
{
    // An unset variable reads as empty. A relative path is ignored too, since its meaning would
    // change with the working directory.
    const QString value = QFile::decodeName(qgetenv(name));
    if (value.isEmpty() || !QDir::isAbsolutePath(value))
        return {};
    return QDir::cleanPath(value);
}

} // namespace

QString configHome()
{
    const QString fromEnvironment = absoluteFromEnvironment("XDG_CONFIG_HOME");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QDir::homePath() + QStringLiteral("/.config");
}

QString runtimeDir()
{
    const QString fromEnvironment = absoluteFromEnvironment("XDG_RUNTIME_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QDir::tempPath();
}

} // namespace userfolders
