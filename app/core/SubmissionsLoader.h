#pragma once

// Reads a set of submissions on a thread of its own and hands the rows to the
// interface thread in batches as they are read: the first as soon as there
// is one, then at most every tenth of a second, so that rows appear while
// the rest is read and the interface never waits for the reading.

#include "SubmissionSet.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>
#include <thread>

class SubmissionsLoader : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~SubmissionsLoader() override;

    // Starts reading `paths` (files, mbox files, maildirs, folders); a
    // reading still running is cancelled first.
    void start(const QStringList &paths);
    // Stops the reading between two mails; finished() follows.
    void cancel();
    bool isRunning() const { return m_running; }

Q_SIGNALS:
    void batchRead(std::shared_ptr<submissionset::Batch> batch);
    void progressed(quint64 done, quint64 total);
    // `problems`: one line per file that could not be read, "file: reason".
    void finished(bool completed, const QStringList &problems);

private:
    void stop();

    std::thread m_thread;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    bool m_running = false;
};
