#pragma once

// What the registry store asks of the file system about a hive file: may the
// user read it, may the user replace it, and a lock that keeps other
// processes from changing hives in the same folder meanwhile. One source file
// per kind of system implements these.

#include <QString>

#include <optional>

namespace hivefile {

// Whether the existing file at `path` may be read.
bool mayRead(const QString &path);

// Whether the file at `path` may be written and replaced: the file itself (if
// it exists) and its folder (or, when that is missing, the nearest folder
// above it that exists) must be writable. Read-only mounts and files marked
// immutable count as not writable, also for the superuser.
bool mayWrite(const QString &path);

// Why the file at `path` may not be written and replaced, as "<file or
// folder>: <the system's reason>"; nothing when it may.
std::optional<QString> writeRefusal(const QString &path);

// Why another user could change the file at `path`, as "<file or folder>:
// <why>"; nothing when only this user (and the superuser) can. The file, when
// it exists, and every folder above it must belong to this user or to the
// superuser, and none may be writable by other users. A folder that others
// may write is accepted when it has the sticky bit (as /tmp has), since there
// others cannot rename or remove what is not theirs; group write is accepted
// for this user's own private group.
std::optional<QString> foreignControl(const QString &path);

// An exclusive lock over every hive in one folder, held from construction
// until destruction. Readers take none: a hive is only ever replaced whole.
class FolderLock
{
public:
    explicit FolderLock(const QString &folder);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    bool held() const { return m_error.isEmpty(); }
    // Why the lock could not be taken.
    const QString &error() const { return m_error; }

private:
    int m_handle = -1;
    QString m_error;
};

} // namespace hivefile
