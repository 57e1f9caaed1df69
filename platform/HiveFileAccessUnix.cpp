/*
 * Answers whether the effective user may read or write a path, and locks a folder for the lifetime
 * of an object. The write check covers the file, when it exists, and then the nearest folder that
 * exists, so a path whose folders are still to be created gets an answer too. FolderLock waits for
 * its lock in the constructor, and a failure there leaves a message instead of a handle.
 */
#include "HiveFileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace hivefile {
namespace {

// faccessat with the effective ids also reports a read-only mount (EROFS) and
// an immutable file (EPERM), which the superuser's override of the file
// modes does not get past.
QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

bool allowed(const QString &path, int mode)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0;
}

QString nearestExistingFolder(const QString &path)
{
    // For /a/b/c/f with only /a present, this tries /a/b/c and /a/b and stops at /a.
    QString folder = QFileInfo(path).absolutePath();
    while (!QFileInfo::exists(folder) && !QDir(folder).isRoot())
        folder = QFileInfo(folder).absolutePath();
    return folder;
}

} // namespace

bool mayRead(const QString &path) { return allowed(path, R_OK); }

std::optional<QString> writeRefusal(const QString &path)
{
    if (QFileInfo::exists(path) && !allowed(path, W_OK)) {
        // Saved before the strings are built, since their allocations may change errno.
        const int code = errno;
        return path + QStringLiteral(": ") + systemError(code);
    }
    const QString folder = nearestExistingFolder(path);
    if (!allowed(folder, W_OK | X_OK)) {
        const int code = errno;
        return folder + QStringLiteral(": ") + systemError(code);
    }
    return std::nullopt;
}

bool mayWrite(const QString &path) { return !writeRefusal(path); }

FolderLock::FolderLock(const QString &folder)
{
    // O_CLOEXEC keeps the descriptor out of programs started later, where a copy would keep the
    // lock held.
    m_handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_handle < 0) {
        m_error = QStringLiteral("%1: %2").arg(folder, systemError(errno));
        return;
    }
    int result;
    do {
        result = ::flock(m_handle, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        m_error = QStringLiteral("%1: %2").arg(folder, systemError(errno));
        ::close(m_handle);
        // Keeps the destructor from closing the descriptor twice.
        m_handle = -1;
    }
}

FolderLock::~FolderLock()
{
    if (m_handle >= 0)
        ::close(m_handle); // closing the last descriptor releases the lock
}

} // namespace hivefile
