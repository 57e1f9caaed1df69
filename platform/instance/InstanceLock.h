#pragma once

// The mark that tells whether an instance of the program runs already, and
// which instance is the first.
//
// Two lock files named after the title live in a folder only the user may
// enter (see instanceplatform::privateFolderPath). Every instance holds a
// shared lock on "<title>.mark" for its lifetime, so the mark lasts while any
// instance runs. The first instance is the one that takes the exclusive lock
// on "<title>.lock"; it keeps it for its lifetime. The system takes a lock
// away when its holder ends, even by a crash, so a dead instance leaves no mark
// behind, and because the exclusive lock is taken in one step, two instances
// started at the same moment never both become the first. The files
// themselves stay; removing them could let two instances lock two different
// files of the same name.
//
// Reaching the first instance is InstanceChannel's business.

#include "InstancePlatform.h"
#include "Result.h"

#include <QString>

class InstanceLock
{
public:
    enum class Role { None, First, Later };

    // Names the lock after `title`; nothing is locked yet.
    explicit InstanceLock(QString title);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // Takes the shared mark and tries to become the first instance. On
    // failure (the folder or a file cannot be made or locked) nothing is held,
    // the role stays None, and the failure names the folder or file.
    [[nodiscard]] Result<void> acquire();

    // For a later instance: tries once more to become the first, as when the
    // first instance has ended since acquire(). True when it now is.
    bool tryBecomeFirst();

    // Gives up both locks; the role becomes None.
    void release();

    Role role() const { return m_role; }
    const QString &title() const { return m_title; }

    // Where the first instance's socket lives.
    QString socketPath() const;

    // Whether any instance of `title` holds the mark, and whether one holds
    // the first instance's lock. Probes for tests and diagnostics; a lock
    // held by this very object counts.
    static bool isMarked(const QString &title);
    static bool hasFirst(const QString &title);

private:
    static QString fileStem(const QString &title);
    static bool isHeld(const QString &path);

    QString m_title;
    Role m_role = Role::None;
    instanceplatform::LockFile m_mark;
    instanceplatform::LockFile m_primary;
};
