/*
 * Finds the per-user configuration, data, cache and runtime folders, each from its environment
 * variable or else from the fallback passed to one shared helper.
 */
#include "UserFolders.h"

#include <QDir>
#include <QFile>

namespace userfolders {
namespace {

// The variable's value when it holds an absolute path, else `fallback`.
QString absoluteFromEnvironment(const char *name, const QString &fallback)
{
    const QString value = QFile::decodeName(qgetenv(name));
    // A relative value would depend on the working directory, so it is treated like an unset one.
    if (value.isEmpty() || !QDir::isAbsolutePath(value))
        return fallback;
    return QDir::cleanPath(value);
}

} // namespace

// The fallback is returned as given, without cleanPath.
QString configHome()
{
    return absoluteFromEnvironment("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"));
}

QString dataHome()
{
    return absoluteFromEnvironment("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
}

QString cacheHome() { return absoluteFromEnvironment("XDG_CACHE_HOME", QDir::homePath() + QStringLiteral("/.cache")); }

QString runtimeDir() { return absoluteFromEnvironment("XDG_RUNTIME_DIR", QString()); }

} // namespace userfolders
