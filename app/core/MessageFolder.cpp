#include "MessageFolder.h"

#include "UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString installedMessageFolder(const QString &installPath) { return installPath + QStringLiteral("/messages"); }

QString userMessageFolder() { return userfolders::dataHome() + QStringLiteral("/formwren/messages"); }

QString messageStartFolder(const QString &installPath)
{
    // QFileInfo asks the system (access(2)) rather than reading the mode
    // bits, so a read-only mount or an immutable folder counts as not
    // writable even for the superuser. Creating a file needs both write and
    // search permission on the folder.
    const QFileInfo installed(installedMessageFolder(installPath));
    if (installed.isDir() && installed.isWritable() && installed.isExecutable())
        return installed.filePath();

    const QString own = userMessageFolder();
    if (!QFileInfo(own).isDir() && QDir().mkpath(own)) {
        // Saved messages hold what people typed into web forms: names,
        // addresses, sometimes more. The folder is its owner's alone.
        QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return own;
}
