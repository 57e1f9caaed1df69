#pragma once

// What the single-instance pieces need of the operating system: a folder
// only this user may enter, advisory whole-file locks that the system drops
// when the holder dies, and the user behind the other end of a local socket.
// One source file per system implements this; the build picks it.

#include "AtomicFile.h"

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
// change. Refuses it otherwise.
[[nodiscard]] std::optional<IoError> ensurePrivateFolder(const QString &path);

// An address for the local socket at `socketPath` that fits the system's
// limit on socket addresses (107 bytes): the path itself when it fits, else
// the same file reached through a handle on its folder that this object
// holds open ("/proc/self/fd/N/name"). Keep the object for as long as the
// address is used, including closing a server that listens on it.
class SocketAddress
{
public:
    explicit SocketAddress(const QString &socketPath);
    ~SocketAddress();
    SocketAddress(const SocketAddress &) = delete;
    SocketAddress &operator=(const SocketAddress &) = delete;

    // Empty when no address could be made; error() then says why.
    const QString &address() const { return m_address; }
    const std::optional<IoError> &error() const { return m_error; }

private:
    int m_folder = -1;
    QString m_address;
    std::optional<IoError> m_error;
};

// An open lock file. The locks are tied to this open file and vanish when it
// is closed or the process ends in any way; child processes do not inherit
// them.
class LockFile
{
public:
    enum class Attempt { Taken, Busy, Failed };

    LockFile() = default;
    ~LockFile();
    LockFile(const LockFile &) = delete;
    LockFile &operator=(const LockFile &) = delete;

    // Opens (creating when missing, never through a link) the file at `path`.
    [[nodiscard]] std::optional<IoError> open(const QString &path);
    bool isOpen() const { return m_fd >= 0; }

    // Takes the exclusive lock if nobody holds any lock on the file.
    Attempt tryExclusive();
    // Takes a shared lock, waiting while someone holds the exclusive one.
    Attempt shared();
    void close();

    const QString &path() const { return m_path; }
    // Why the last attempt failed.
    const QString &error() const { return m_error; }

private:
    int m_fd = -1;
    QString m_path;
    QString m_error;
};

// The user id of this process.
unsigned currentUserId();

// The user id of the process at the other end of a connected local socket,
// or nothing when the system does not tell.
std::optional<unsigned> peerUserId(qintptr socketDescriptor);

} // namespace instanceplatform
