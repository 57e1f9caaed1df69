/*
 * Settles by file locks which instance is the first and derives the socket path from the same file
 * stem. acquire() takes the shared mark and then tries the exclusive lock, recording the outcome
 * in the role. A later instance keeps its lock file open, and tryBecomeFirst() tries that same
 * file again.
 */
#include "InstanceLock.h"

using instanceplatform::LockFile;

InstanceLock::InstanceLock(QString title)
    : m_title(std::move(title))
{}

InstanceLock::~InstanceLock() { release(); }

QString InstanceLock::fileStem(const QString &title)
{
    // The title names files; anything that could leave the folder or upset
    // a shell becomes "_".
    QString name = title;
    // Only ASCII letters and digits, "-" and "_" stay, so "My App 2.0" gives "My_App_2_0". Titles
    // such as "a b" and "a.b" both give "a_b" and share locks and socket.
    for (QChar &c : name) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == QLatin1Char('-') || c == QLatin1Char('_');
        if (!plain)
            c = QLatin1Char('_');
    }
    if (name.isEmpty())
        name = QStringLiteral("_");
    return instanceplatform::privateFolderPath() + QLatin1Char('/') + name;
}

QString InstanceLock::socketPath() const { return fileStem(m_title) + QStringLiteral(".socket"); }

Result<void> InstanceLock::acquire()
{
    release();
    if (Result<void> folder = instanceplatform::ensurePrivateFolder(instanceplatform::privateFolderPath()); !folder)
        return folder;
    const QString stem = fileStem(m_title);
    Result<void> step = m_mark.open(stem + QStringLiteral(".mark"));
    if (step)
        step = m_mark.shared();
    if (step)
        step = m_primary.open(stem + QStringLiteral(".lock"));
    // The first failure skips the remaining steps and arrives here unchanged.
    if (!step) {
        release();
        return step;
    }
    // Finding the lock taken is a success holding false, not a failure.
    const Result<bool> first = m_primary.tryExclusive();
    if (!first) {
        release();
        return first.error();
    }
    m_role = *first ? Role::First : Role::Later;
    return {};
}

bool InstanceLock::tryBecomeFirst()
{
    if (m_role == Role::Later && m_primary.tryExclusive().value_or(false))
        m_role = Role::First;
    return m_role == Role::First;
}

void InstanceLock::release()
{
    // Reverse order of acquire(), so the primary lock is never held without the mark.
    m_primary.close();
    m_mark.close();
    m_role = Role::None;
}

bool InstanceLock::isHeld(const QString &path)
{
    LockFile probe;
    if (!probe.open(path))
        return false;
    // A lock that cannot be tried counts as held, as a lock that is.
    return !probe.tryExclusive().value_or(false);
}

bool InstanceLock::isMarked(const QString &title) { return isHeld(fileStem(title) + QStringLiteral(".mark")); }

bool InstanceLock::hasFirst(const QString &title) { return isHeld(fileStem(title) + QStringLiteral(".lock")); }
