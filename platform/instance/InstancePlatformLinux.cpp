#include "InstancePlatform.h"

#include "UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace instanceplatform {
namespace {

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// The longest path a socket address holds, without its closing zero.
constexpr qsizetype kMaxSocketPath = sizeof(sockaddr_un::sun_path) - 1;

// The host's name in characters that are safe in a file name.
QString hostPart()
{
    QString host = QSysInfo::machineHostName();
    for (QChar &c : host) {
        const bool plain = c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('.');
        if (!plain || c.unicode() > 0x7f)
            c = QLatin1Char('_');
    }
    return host.isEmpty() ? QStringLiteral("localhost") : host.left(64);
}

} // namespace

QString privateFolderPath()
{
    const QString runtime = userfolders::runtimeDir();
    if (!runtime.isEmpty()) {
        const QString folder = runtime + QStringLiteral("/formwren-") + QString::number(::getuid());
        if (!ensurePrivateFolder(folder))
            return folder;
    }
    return userfolders::cacheHome() + QStringLiteral("/formwren-instance-") + hostPart();
}

std::optional<IoError> ensurePrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    const QString parent = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(parent) && !QDir().mkpath(parent))
        return IoError{parent, QStringLiteral("the folder cannot be made")};
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return IoError{path, systemError(errno)};
    struct stat info = {};
    if (::lstat(native.constData(), &info) != 0)
        return IoError{path, systemError(errno)};
    if (!S_ISDIR(info.st_mode))
        return IoError{path, QStringLiteral("not a folder")};
    if (info.st_uid != ::getuid())
        return IoError{path, QStringLiteral("owned by another user")};
    if ((info.st_mode & 077) != 0)
        return IoError{path, QStringLiteral("other users may enter it")};
    return std::nullopt;
}

SocketAddress::SocketAddress(const QString &socketPath)
{
    if (QFile::encodeName(socketPath).size() <= kMaxSocketPath) {
        m_address = socketPath;
        return;
    }
    const QString folder = QFileInfo(socketPath).absolutePath();
    m_folder = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0) {
        m_error = IoError{folder, systemError(errno)};
        return;
    }
    const QString shortened
        = QStringLiteral("/proc/self/fd/%1/%2").arg(m_folder).arg(QFileInfo(socketPath).fileName());
    if (QFile::encodeName(shortened).size() > kMaxSocketPath) {
        m_error = IoError{socketPath, QStringLiteral("the socket's name is too long")};
        return;
    }
    m_address = shortened;
}

SocketAddress::~SocketAddress()
{
    if (m_folder >= 0)
        ::close(m_folder);
}

LockFile::~LockFile() { close(); }

std::optional<IoError> LockFile::open(const QString &path)
{
    close();
    m_path = path;
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return IoError{path, systemError(errno)};
    m_fd = fd;
    return std::nullopt;
}

LockFile::Attempt LockFile::tryExclusive()
{
    if (m_fd < 0) {
        m_error = QStringLiteral("not open");
        return Attempt::Failed;
    }
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return Attempt::Busy;
        if (errno != EINTR) {
            m_error = systemError(errno);
            return Attempt::Failed;
        }
    }
    return Attempt::Taken;
}

LockFile::Attempt LockFile::shared()
{
    if (m_fd < 0) {
        m_error = QStringLiteral("not open");
        return Attempt::Failed;
    }
    while (::flock(m_fd, LOCK_SH) != 0) {
        if (errno != EINTR) {
            m_error = systemError(errno);
            return Attempt::Failed;
        }
    }
    return Attempt::Taken;
}

void LockFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

unsigned currentUserId() { return ::getuid(); }

std::optional<unsigned> peerUserId(qintptr socketDescriptor)
{
    struct ucred credentials = {};
    socklen_t size = sizeof credentials;
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0
        || size != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
}

} // namespace instanceplatform
