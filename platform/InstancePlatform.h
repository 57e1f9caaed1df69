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
// the runtime folder (or the temporary folder when there is none).
QString privateFolderPath();

// Creates `path` with access for this user only when it is missing, then
// checks that it is a real folder (not a link), owned by this user, that no
// one else may enter or change. Refuses it otherwise.
[[nodiscard]] std::optional<IoError> ensurePrivateFolder(const QString &path);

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
