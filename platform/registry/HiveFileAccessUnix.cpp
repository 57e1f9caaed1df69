#include "HiveFileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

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
    QString folder = QFileInfo(path).absolutePath();
    while (!QFileInfo::exists(folder) && !QDir(folder).isRoot())
        folder = QFileInfo(folder).absolutePath();
    return folder;
}

// Whether the group `gid` is this user's private group: the user's primary
// group, named after the user, that lists nobody else.
bool isOwnPrivateGroup(gid_t gid)
{
    if (gid != ::getgid())
        return false;
    const struct passwd *user = ::getpwuid(::getuid());
    const struct group *group = ::getgrgid(gid);
    if (!user || !group || std::strcmp(user->pw_name, group->gr_name) != 0)
        return false;
    for (char **member = group->gr_mem; member && *member; ++member) {
        if (std::strcmp(*member, user->pw_name) != 0)
            return false;
    }
    return true;
}

// Why another user could change the entry at `path`, which exists. A link
// cannot be changed but by the owner of its folder, which is checked too.
Result<void> checkOwnControlOf(const QString &path, const struct stat &info)
{
    if (info.st_uid != ::getuid() && info.st_uid != 0)
        return Failure{
            path, QCoreApplication::translate("RegistryHive", "owned by another user (user id %1)").arg(info.st_uid)};
    if (S_ISLNK(info.st_mode))
        return {};
    const bool sticky = S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX) != 0;
    if ((info.st_mode & S_IWOTH) != 0 && !sticky)
        return Failure{path, QCoreApplication::translate("RegistryHive", "other users may write to it")};
    if ((info.st_mode & S_IWGRP) != 0 && !sticky && !isOwnPrivateGroup(info.st_gid))
        return Failure{path, QCoreApplication::translate("RegistryHive", "the members of its group may write to it")};
    return {};
}

// The same for `path` and every folder above it, as written.
Result<void> checkOwnControlAlong(QString path)
{
    for (;;) {
        struct stat info = {};
        if (::lstat(QFile::encodeName(path).constData(), &info) == 0) {
            if (Result<void> checked = checkOwnControlOf(path, info); !checked)
                return checked;
        } else if (errno != ENOENT) {
            return Failure{path, systemError(errno)};
        }
        if (path == QLatin1String("/"))
            return {};
        path = QFileInfo(path).absolutePath();
    }
}

} // namespace

Result<void> checkOwnControl(const QString &path)
{
    // Both the path as written and where its links lead.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (Result<void> checked = checkOwnControlAlong(absolute); !checked)
        return checked;
    QString existing = absolute;
    while (!QFileInfo::exists(existing) && existing != QLatin1String("/"))
        existing = QFileInfo(existing).absolutePath();
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty() || canonical == existing)
        return {};
    return checkOwnControlAlong(canonical);
}

bool mayRead(const QString &path) { return allowed(path, R_OK); }

Result<void> checkWritable(const QString &path)
{
    if (QFileInfo::exists(path) && !allowed(path, W_OK)) {
        const int code = errno;
        return Failure{path, systemError(code)};
    }
    const QString folder = nearestExistingFolder(path);
    if (!allowed(folder, W_OK | X_OK)) {
        const int code = errno;
        return Failure{folder, systemError(code)};
    }
    return {};
}

bool mayWrite(const QString &path) { return checkWritable(path).has_value(); }

Result<FolderLock> FolderLock::take(const QString &folder)
{
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return Failure{folder, systemError(errno)};
    int result;
    do {
        result = ::flock(handle, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int code = errno;
        ::close(handle);
        return Failure{folder, systemError(code)};
    }
    return FolderLock(handle);
}

FolderLock::FolderLock(int handle)
    : m_handle(handle)
{}

FolderLock::FolderLock(FolderLock &&other) noexcept
    : m_handle(std::exchange(other.m_handle, -1))
{}

FolderLock &FolderLock::operator=(FolderLock &&other) noexcept
{
    if (this != &other) {
        if (m_handle >= 0)
            ::close(m_handle);
        m_handle = std::exchange(other.m_handle, -1);
    }
    return *this;
}

FolderLock::~FolderLock()
{
    if (m_handle >= 0)
        ::close(m_handle); // closing the last descriptor releases the lock
}

} // namespace hivefile
