#pragma once

// What the registry store asks of the file system about a hive file: may the
// user read it, may the user replace it, and a lock that keeps other
// processes from changing hives in the same folder meanwhile. One source file
// per kind of system implements these. A refusal is a Failure naming the file
// or folder that stands in the way and the system's reason; what the user is
// told about it is the registry store's business.

#include "Result.h"

#include <QString>

namespace hivefile {

// Whether the existing file at `path` may be read.
bool mayRead(const QString &path);

// Whether the file at `path` may be written and replaced: the file itself (if
// it exists) and its folder (or, when that is missing, the nearest folder
// above it that exists) must be writable. Read-only mounts and files marked
// immutable count as not writable, also for the superuser.
bool mayWrite(const QString &path);

// Succeeds when the file at `path` may be written and replaced (see
// mayWrite); otherwise fails with the file or folder that may not be written
// and the system's reason.
[[nodiscard]] Result<void> checkWritable(const QString &path);

// Succeeds when only this user (and the superuser) can change the file at
// `path`; otherwise fails with the file or folder and why another user could
// change it. The file, when it exists, and every folder above it must belong
// to this user or to the superuser, and none may be writable by other users.
// A folder that others may write is accepted when it has the sticky bit (as
// /tmp has), since there others cannot rename or remove what is not theirs;
// group write is accepted for this user's own private group.
[[nodiscard]] Result<void> checkOwnControl(const QString &path);

// An exclusive lock over every hive in one folder, held from take() until the
// object (or the last object it was moved to) is destroyed. Readers take
// none: a hive is only ever replaced whole.
class FolderLock
{
public:
    // Waits for the lock on `folder`; fails with the folder and the reason
    // when it cannot be taken.
    [[nodiscard]] static Result<FolderLock> take(const QString &folder);

    ~FolderLock();
    FolderLock(FolderLock &&other) noexcept;
    FolderLock &operator=(FolderLock &&other) noexcept;
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    explicit FolderLock(int handle);

    int m_handle = -1;
};

} // namespace hivefile
