#pragma once

// Reads a set of submissions on a thread of its own (submissions::readSources,
// the reader the companion tool uses) and hands the rows to the interface
// thread in batches as they are read: the first as soon as there is one,
// then at most every tenth of a second, so that rows appear while the rest
// is read and the interface never waits for the reading.

#include "SourceReader.h"
#include "SubmissionRows.h"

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

    // Starts reading `paths` (files, mbox files, maildirs, folders; names as
    // nativepath keeps them); a reading still running is cancelled first.
    void start(const QStringList &paths);
    // Stops the reading between two mails; finished() follows.
    void cancel();
    bool isRunning() const { return m_running; }

Q_SIGNALS:
    void batchRead(std::shared_ptr<submissionset::Batch> batch);
    // The bytes read of the file being read, and its size (0 when unknown).
    void progressed(quint64 done, quint64 total);
    // `problems`: one line per file or mail refused, without a form or read
    // with a warning, "file: text"; `counts`: what every path held, summed.
    void finished(bool completed, const QStringList &problems, const submissions::SourceCounts &counts);

private:
    void stop();

    std::thread m_thread;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    bool m_running = false;
};
