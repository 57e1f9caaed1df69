/*
 * Runs one reading at a time on a worker thread and turns what the reader reports into signals
 * emitted on the loader's own thread. start() ends the previous reading, then launches a thread in
 * which a Reading listens to submissions::readSources. Reading gathers rows, problems and counts
 * on the worker and hands closures to `post`, which queues them for the loader. The atomic cancel
 * flag goes the other way: cancel() and stop() set it, and the reader polls it through
 * cancelled().
 */
#include "SubmissionsLoader.h"

#include "Language.h"
#include "NativePath.h"

#include <QMetaObject>
#include <QPointer>

#include <chrono>
#include <functional>

namespace {

constexpr auto kBatchInterval = std::chrono::milliseconds(100);

using Post = std::function<void(std::function<void(SubmissionsLoader &)>)>;

// Turns what the reader finds into batches of rows, progress and problems,
// posted to the interface thread.
class Reading : public submissions::ReadListener
{
public:
    Reading(const Post &post, const std::atomic<bool> &cancel)
        : m_post(post)
        , m_cancel(cancel)
    {}

    void submission(table::Submission &&submission) override
    {
        m_builder.add(submission);
        // Time is checked only when a row arrives. Rows at 0, 40, 90 and 130 ms go out as one row
        // at once, then three together at 130 ms; what is left at the end waits for the closing
        // send().
        if (m_first || std::chrono::steady_clock::now() - m_last >= kBatchInterval)
            send();
    }
    void problem(submissions::Problem &&problem) override
    {
        const QString file = nativepath::display(nativepath::fromNative(problem.file));
        m_problems << file + QStringLiteral(": ") + language::shown(problem.text);
    }
    void sourceRead(const submissions::SourceCounts &counts) override { m_counts.add(counts); }
    void progress(const submissions::Progress &progress) override
    {
        // Thousands of small files would flood the interface thread.
        const auto now = std::chrono::steady_clock::now();
        // A report that comes too early is dropped, not kept for later, so the last one sent may
        // fall short of the total.
        if (now - m_lastProgress < kBatchInterval)
            return;
        m_lastProgress = now;
        const quint64 done = progress.bytesRead, total = progress.bytesTotal;
        m_post([done, total](SubmissionsLoader &loader) { Q_EMIT loader.progressed(done, total); });
    }
    // Relaxed order is enough: the flag guards no other data.
    bool cancelled() override { return m_cancel.load(std::memory_order_relaxed); }

    void send()
    {
        // Shared because std::function needs a copyable closure; copies of it then share one
        // batch.
        auto batch = std::make_shared<submissionset::Batch>(m_builder.take());
        m_post([batch](SubmissionsLoader &loader) { Q_EMIT loader.batchRead(batch); });
        m_last = std::chrono::steady_clock::now();
        m_first = false;
    }
    const QStringList &problems() const { return m_problems; }
    const submissions::SourceCounts &counts() const { return m_counts; }

private:
    // Both references point into the thread's closure, which outlives the Reading made inside it.
    const Post &m_post;
    const std::atomic<bool> &m_cancel;
    submissionset::RowBuilder m_builder;
    std::chrono::steady_clock::time_point m_last{};
    std::chrono::steady_clock::time_point m_lastProgress{};
    bool m_first = true;
    QStringList m_problems;
    submissions::SourceCounts m_counts;
};

} // namespace

SubmissionsLoader::~SubmissionsLoader() { stop(); }

void SubmissionsLoader::stop()
{
    if (m_cancel)
        m_cancel->store(true);
    // A thread that has run to its end is still joinable, and assigning to or destroying a
    // joinable std::thread terminates the program.
    if (m_thread.joinable())
        m_thread.join();
    m_running = false;
}

void SubmissionsLoader::cancel()
{
    if (m_cancel)
        m_cancel->store(true);
}

void SubmissionsLoader::start(const QStringList &paths)
{
    stop();
    std::vector<std::string> names;
    for (const QString &path : paths)
        names.push_back(nativepath::toNative(path).toStdString());
    // A new flag for each reading, co-owned by its thread.
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    m_running = true;
    QPointer<SubmissionsLoader> self(this);
    // What the thread hands over runs on the interface thread, and only
    // while this loader is there to take it.
    const Post post = [self](std::function<void(SubmissionsLoader &)> function) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, function = std::move(function)] {
                if (self)
                    function(*self);
            },
            Qt::QueuedConnection);
    };
    m_thread = std::thread([names = std::move(names), cancel = m_cancel, post] {
        Reading reading(post, *cancel);
        const bool completed = submissions::readSources(names, reading);
        // Sends the rows gathered since the last batch, after a cancel too. Queued calls run in
        // the order posted, so they arrive before finished().
        reading.send();
        post([completed, problems = reading.problems(), counts = reading.counts()](SubmissionsLoader &loader) {
            // Cleared in the queued call, so m_running is only touched on the loader's thread and
            // needs no lock.
            loader.m_running = false;
            Q_EMIT loader.finished(completed, problems, counts);
        });
    });
}
