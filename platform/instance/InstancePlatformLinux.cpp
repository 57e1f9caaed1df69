/*
 * Builds the private folder, socket address, lock and ticket operations on Linux system calls. The
 * folder's path is chosen first, and the folder is accepted only after its type, owner and mode
 * have been inspected; the caller then names lock files and tickets inside it. SocketAddress and
 * LockFile each own one descriptor, with -1 standing for none, and close it when destroyed. Locks
 * therefore last as long as the open file, while a ticket is claimed by whichever caller manages
 * to unlink it.
 */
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

#include <utility>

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
        // isLetterOrNumber also accepts letters outside ASCII, so the second test is needed to
        // replace them: "büro pc" becomes "b_ro_pc".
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
        // Success also means the folder now exists. A failure is dropped here and leads to the
        // cache folder instead.
        if (ensurePrivateFolder(folder))
            return folder;
    }
    // This path is only put together, neither created nor checked, so ensurePrivateFolder still
    // has to run on it before use.
    return userfolders::cacheHome() + QStringLiteral("/formwren-instance-") + hostPart();
}

Result<void> ensurePrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    const QString parent = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(parent) && !QDir().mkpath(parent))
        return Failure{parent, QStringLiteral("the folder cannot be made")};
    // An existing entry is no error yet, because the checks below judge it just like a new one.
    // Trying mkdir first leaves no gap between a test for existence and the creation.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return Failure{path, systemError(errno)};
    struct stat info = {};
    // lstat describes a link itself rather than its target, so a link to a folder fails the next
    // test.
    if (::lstat(native.constData(), &info) != 0)
        return Failure{path, systemError(errno)};
    if (!S_ISDIR(info.st_mode))
        return Failure{path, QStringLiteral("not a folder")};
    if (info.st_uid != ::getuid())
        return Failure{path, QStringLiteral("owned by another user")};
    // The mask covers every group and other bit: mode 0750 leaves 050 and is refused, 0700 leaves
    // 0.
    if ((info.st_mode & 077) != 0)
        return Failure{path, QStringLiteral("other users may enter it")};
    return {};
}

Result<SocketAddress> SocketAddress::make(const QString &socketPath)
{
    if (QFile::encodeName(socketPath).size() <= kMaxSocketPath)
        return SocketAddress(-1, socketPath);
    const QString folder = QFileInfo(socketPath).absolutePath();
    // O_CLOEXEC keeps the handle out of programs this process starts.
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return Failure{folder, systemError(errno)};
    // From here on the object owns the handle and closes it on every way out.
    SocketAddress address(handle,
                          QStringLiteral("/proc/self/fd/%1/%2").arg(handle).arg(QFileInfo(socketPath).fileName()));
    // The short form has a limit too: with handle 12 the prefix "/proc/self/fd/12/" takes 17
    // bytes, leaving 90 of the 107 for the name.
    if (QFile::encodeName(address.m_address).size() > kMaxSocketPath)
        return Failure{socketPath, QStringLiteral("the socket's name is too long")};
    return address;
}

SocketAddress::SocketAddress(int folder, QString address)
    : m_folder(folder)
    , m_address(std::move(address))
{}

// The source is left with -1, so only one of the two objects closes the handle.
SocketAddress::SocketAddress(SocketAddress &&other) noexcept
    : m_folder(std::exchange(other.m_folder, -1))
    , m_address(std::move(other.m_address))
{}

SocketAddress &SocketAddress::operator=(SocketAddress &&other) noexcept
{
    if (this != &other) {
        if (m_folder >= 0)
            ::close(m_folder);
        m_folder = std::exchange(other.m_folder, -1);
        m_address = std::move(other.m_address);
    }
    return *this;
}

SocketAddress::~SocketAddress()
{
    if (m_folder >= 0)
        ::close(m_folder);
}

LockFile::~LockFile() { close(); }

Result<void> LockFile::open(const QString &path)
{
    // Reopening drops the locks held through the previous file. The path is stored before the
    // attempt, so path() names the file even when opening fails.
    close();
    m_path = path;
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return Failure{path, systemError(errno)};
    m_fd = fd;
    return {};
}

Result<bool> LockFile::tryExclusive()
{
    if (m_fd < 0)
        return Failure{m_path, QStringLiteral("not open")};
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        // Someone else's lock is an ordinary answer, not a Failure; a signal (EINTR) just repeats
        // the attempt.
        if (errno == EWOULDBLOCK)
            return false;
        if (errno != EINTR)
            return Failure{m_path, systemError(errno)};
    }
    return true;
}

Result<void> LockFile::shared()
{
    if (m_fd < 0)
        return Failure{m_path, QStringLiteral("not open")};
    // If this object already holds the exclusive lock, flock converts it instead of adding a
    // second one. The conversion is not atomic, so another process may take the lock in between.
    while (::flock(m_fd, LOCK_SH) != 0) {
        if (errno != EINTR)
            return Failure{m_path, systemError(errno)};
    }
    return {};
}

void LockFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

namespace {

// The name is joined unchanged, so it should come from newTicketName or have passed
// isValidTicketName, which leave no room for a slash.
QByteArray ticketPath(const QString &folder, const QByteArray &name) { return QFile::encodeName(folder) + '/' + name; }

} // namespace

Result<void> makeTicket(const QString &folder, const QByteArray &name)
{
    const QByteArray path = ticketPath(folder, name);
    // O_EXCL makes an existing name an error, so two requests can never share one ticket. The
    // file's existence is all that matters, hence the immediate close.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return Failure{QFile::decodeName(path), systemError(errno)};
    ::close(fd);
    return {};
}

Result<bool> takeTicket(const QString &folder, const QByteArray &name)
{
    const QByteArray path = ticketPath(folder, name);
    // unlink is atomic: of two callers racing for one ticket, one gets 0 and the other ENOENT,
    // which becomes false rather than a Failure.
    if (::unlink(path.constData()) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    return Failure{QFile::decodeName(path), systemError(errno)};
}

unsigned currentUserId() { return ::getuid(); }

std::optional<unsigned> peerUserId(qintptr socketDescriptor)
{
    struct ucred credentials = {};
    socklen_t size = sizeof credentials;
    // The kernel fills in these credentials; the peer does not send them. A result of another size
    // is treated as no answer.
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0
        || size != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
}

} // namespace instanceplatform
