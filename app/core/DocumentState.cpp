/*
 * Tracks whether a load or a command occupies the document and keeps a queue of files to open.
 * Ending either one announces idleness once neither remains, and a listener can then take the next
 * queue entry. RawText changes only when a load that brought bytes completes.
 */
#include "DocumentState.h"

#include "Globals.h"
#include "NativePath.h"

#include <QFileInfo>

DocumentState::DocumentState(QObject *parent)
    : QObject(parent)
{}

bool DocumentState::beginCommand(Needs needs)
{
    // Refusing a second command keeps the count at 0 or 1; a load blocks only commands that need
    // the whole text.
    if (m_commands > 0 || (needs == Needs::WholeText && m_loading))
        return false;
    ++m_commands;
    return true;
}

void DocumentState::endCommand()
{
    Q_ASSERT(m_commands > 0);
    --m_commands;
    emitIfIdle();
}

void DocumentState::beginLoad(std::optional<QByteArray> rawText)
{
    // A load that replaces one under way ends it first.
    if (m_loading)
        endLoad(false);
    m_loading = true;
    m_loadingRawText = std::move(rawText);
    Q_EMIT loadingChanged(true);
}

void DocumentState::endLoad(bool completed)
{
    if (!m_loading)
        return;
    // The editor and RawText hold the same bytes, not a copy.
    if (completed && m_loadingRawText)
        RawText = std::move(*m_loadingRawText);
    // Cleared before the signals go out, so a listener that starts another load does not have its
    // bytes wiped here.
    m_loadingRawText.reset();
    m_loading = false;
    Q_EMIT loadingChanged(false);
    emitIfIdle();
}

void DocumentState::enqueue(PendingOpen open)
{
    m_pending.append(std::move(open));
    Q_EMIT pendingChanged();
}

std::optional<DocumentState::PendingOpen> DocumentState::takeNext()
{
    // An entry stays queued when the document is busy, so callers can ask again later without
    // losing it.
    if (!isIdle() || m_pending.isEmpty())
        return std::nullopt;
    PendingOpen next = m_pending.takeFirst();
    Q_EMIT pendingChanged();
    return next;
}

QStringList DocumentState::pendingNames() const
{
    QStringList names;
    for (const PendingOpen &open : m_pending) {
        if (open.kind == PendingOpen::Kind::Table) {
            for (const QString &path : open.tablePaths)
                names.append(nativepath::display(QFileInfo(path).fileName()));
        } else {
            names.append(nativepath::display(QFileInfo(open.path).fileName()));
        }
    }
    return names;
}

void DocumentState::emitIfIdle()
{
    if (isIdle())
        Q_EMIT becameIdle();
}
