#pragma once

// What the single-instance pieces need of the operating system: a folder
// only this user may enter, advisory whole-file locks that the system drops
// when the holder dies, and the user behind the other end of a local socket.
// One source file per system implements this; the build picks it. Every
// failure is a Failure naming the folder or file and the system's reason.

#include "Result.h"

#include <QString>

#include <optional>

namespace instanceplatform {

// The folder that holds the lock files and the socket: "formwren-<uid>" in
// $XDG_RUNTIME_DIR when that is set and the folder there is private (it is
// made when missing). Otherwise "formwren-instance-<host>" in the user's
// cache folder: a shared temporary folder would let another user take the
// name first, and the host's name keeps hosts that share a home apart.
QString privateFolderPath();

// Creates `path` (and the folders above it) when it is missing, the folder
// itself with access for this user only, then checks that it is a real
// folder (not a link), owned by this user, that no one else may enter or
// change. Fails otherwise.
[[nodiscard]] Result<void> ensurePrivateFolder(const QString &path);

// An address for the local socket at `socketPath` that fits the system's
// limit on socket addresses (107 bytes): the path itself when it fits, else
// the same file reached through a handle on its folder that this object
// holds open ("/proc/self/fd/N/name"). Keep the object (or the one it was
// moved to) for as long as the address is used, including closing a server
// that listens on it.
class SocketAddress
{
public:
    // The address, or why none could be made.
    [[nodiscard]] static Result<SocketAddress> make(const QString &socketPath);

    ~SocketAddress();
    SocketAddress(SocketAddress &&other) noexcept;
    SocketAddress &operator=(SocketAddress &&other) noexcept;
    SocketAddress(const SocketAddress &) = delete;
    SocketAddress &operator=(const SocketAddress &) = delete;

    const QString &address() const { return m_address; }

private:
    SocketAddress(int folder, QString address);

    int m_folder = -1;
    QString m_address;
};

// An open lock file. The locks are tied to this open file and vanish when it
// is closed or the process ends in any way; child processes do not inherit
// them.
class LockFile
{
public:
    LockFile() = default;
    ~LockFile();
    LockFile(const LockFile &) = delete;
    LockFile &operator=(const LockFile &) = delete;

    // Opens (creating when missing, never through a link) the file at `path`.
    [[nodiscard]] Result<void> open(const QString &path);
    bool isOpen() const { return m_fd >= 0; }

    // Takes the exclusive lock if nobody holds any lock on the file: true
    // when taken, false when someone else holds a lock.
    [[nodiscard]] Result<bool> tryExclusive();
    // Takes a shared lock, waiting while someone holds the exclusive one.
    [[nodiscard]] Result<void> shared();
    void close();

    const QString &path() const { return m_path; }

private:
    int m_fd = -1;
    QString m_path;
};

// A request's ticket (see InstanceProtocol.h): an empty file named `name` in
// the private `folder`. Removing a file succeeds for exactly one of those who
// try, so whoever takes the ticket owns the request.
[[nodiscard]] Result<void> makeTicket(const QString &folder, const QByteArray &name);
// Removes the ticket: true when this call removed it, false when it was gone.
[[nodiscard]] Result<bool> takeTicket(const QString &folder, const QByteArray &name);

// The user id of this process.
unsigned currentUserId();

// The user id of the process at the other end of a connected local socket,
// or nothing when the system does not tell.
std::optional<unsigned> peerUserId(qintptr socketDescriptor);

} // namespace instanceplatform
