/*
 * Takes write access to a file away and gives it back, in one of two ways chosen by the effective
 * user id. An ordinary user clears the write bits, and the destructor puts the saved permissions
 * back. Root sets the immutable flag through ioctl, and m_immutable tells the destructor to clear
 * that flag instead. A failure is kept as text in m_error, not thrown, so the caller has to ask
 * for it.
 */
#include "ReadOnlyFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Sets or clears the immutable flag; returns an error text on failure.
QString setImmutable(const QString &path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    int flags = 0;
    QString error;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
    } else {
        // The set call replaces all flags at once, so the file's other flags are read first and
        // passed back unchanged.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0)
            error = QString::fromLocal8Bit(std::strerror(errno));
    }
    ::close(fd);
    return error;
}

} // namespace

ReadOnlyFile::ReadOnlyFile(QString path)
    : m_path(std::move(path))
    , m_permissions(QFile::permissions(m_path))
{
    if (::geteuid() != 0) {
        if (!QFile::setPermissions(m_path, m_permissions & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser
                                                             | QFileDevice::WriteGroup | QFileDevice::WriteOther)))
            m_error = QStringLiteral("cannot change the permissions of %1").arg(m_path);
        return;
    }
    const QString error = setImmutable(m_path, true);
    if (!error.isEmpty())
        m_error = QStringLiteral("cannot mark %1 immutable: %2").arg(m_path, error);
    else
        m_immutable = true;
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (m_immutable)
        static_cast<void>(setImmutable(m_path, false));
    else
        QFile::setPermissions(m_path, m_permissions);
}
