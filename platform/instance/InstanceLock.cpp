#include "InstanceLock.h"

using instanceplatform::LockFile;

InstanceLock::InstanceLock(QString title)
    : m_title(std::move(title))
{
}

InstanceLock::~InstanceLock() { release(); }

QString InstanceLock::fileStem(const QString &title)
{
    // The title names files; anything that could leave the folder or upset
    // a shell becomes "_".
    QString name = title;
    for (QChar &c : name) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('_');
        if (!plain)
            c = QLatin1Char('_');
    }
    if (name.isEmpty())
        name = QStringLiteral("_");
    return instanceplatform::privateFolderPath() + QLatin1Char('/') + name;
}

QString InstanceLock::socketPath() const { return fileStem(m_title) + QStringLiteral(".socket"); }

std::optional<IoError> InstanceLock::acquire()
{
    release();
    if (auto error = instanceplatform::ensurePrivateFolder(instanceplatform::privateFolderPath()))
        return error;
    const QString stem = fileStem(m_title);
    if (auto error = m_mark.open(stem + QStringLiteral(".mark")))
        return error;
    if (m_mark.shared() != LockFile::Attempt::Taken) {
        const IoError error{m_mark.path(), m_mark.error()};
        release();
        return error;
    }
    if (auto error = m_primary.open(stem + QStringLiteral(".lock"))) {
        release();
        return error;
    }
    switch (m_primary.tryExclusive()) {
    case LockFile::Attempt::Taken:
        m_role = Role::First;
        return std::nullopt;
    case LockFile::Attempt::Busy:
        m_role = Role::Later;
        return std::nullopt;
    case LockFile::Attempt::Failed:
        break;
    }
    const IoError error{m_primary.path(), m_primary.error()};
    release();
    return error;
}

bool InstanceLock::tryBecomeFirst()
{
    if (m_role == Role::Later && m_primary.tryExclusive() == LockFile::Attempt::Taken)
        m_role = Role::First;
    return m_role == Role::First;
}

void InstanceLock::release()
{
    m_primary.close();
    m_mark.close();
    m_role = Role::None;
}

bool InstanceLock::isHeld(const QString &path)
{
    LockFile probe;
    if (probe.open(path))
        return false;
    return probe.tryExclusive() != LockFile::Attempt::Taken;
}

bool InstanceLock::isMarked(const QString &title) { return isHeld(fileStem(title) + QStringLiteral(".mark")); }

bool InstanceLock::hasFirst(const QString &title) { return isHeld(fileStem(title) + QStringLiteral(".lock")); }
