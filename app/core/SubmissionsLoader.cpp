#include "SubmissionsLoader.h"

#include <QFile>
#include <QMetaObject>
#include <QPointer>

#include <chrono>

namespace {

constexpr auto kBatchInterval = std::chrono::milliseconds(100);

} // namespace

SubmissionsLoader::~SubmissionsLoader() { stop(); }

void SubmissionsLoader::stop()
{
    if (m_cancel)
        m_cancel->store(true);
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
        names.push_back(QFile::encodeName(path).toStdString());
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    m_running = true;
    QPointer<SubmissionsLoader> self(this);
    // What the thread hands over runs on the interface thread, and only
    // while this loader is there to take it.
    const auto post = [self](auto function) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, function = std::move(function)] {
                if (self)
                    function(*self);
            },
            Qt::QueuedConnection);
    };
    m_thread = std::thread([names = std::move(names), cancel = m_cancel, post] {
        std::vector<submissionset::FileProblem> problems;
        const std::vector<std::string> files = submissionset::expandPaths(names, problems);
        submissionset::RowBuilder builder;
        auto last = std::chrono::steady_clock::now();
        auto lastProgress = last;
        bool first = true;
        const auto send = [&] {
            auto batch = std::make_shared<submissionset::Batch>(builder.take());
            post([batch](SubmissionsLoader &loader) { Q_EMIT loader.batchRead(batch); });
            last = std::chrono::steady_clock::now();
            first = false;
        };
        const bool completed = submissionset::readFiles(
            files,
            [&](submissionset::Incoming &&incoming) {
                builder.add(std::move(incoming));
                if (first || std::chrono::steady_clock::now() - last >= kBatchInterval)
                    send();
            },
            [&](const submissionset::Progress &progress) {
                // Thousands of small files would flood the interface thread.
                const auto now = std::chrono::steady_clock::now();
                if (now - lastProgress < kBatchInterval)
                    return;
                lastProgress = now;
                post(
                    [progress](SubmissionsLoader &loader) { Q_EMIT loader.progressed(progress.done, progress.total); });
            },
            *cancel, problems);
        send();
        QStringList lines;
        for (const submissionset::FileProblem &problem : problems) {
            lines << QFile::decodeName(QByteArray::fromStdString(problem.file)) + QStringLiteral(": ")
                    + QString::fromStdString(problem.problem.text);
        }
        post([completed, lines](SubmissionsLoader &loader) {
            loader.m_running = false;
            Q_EMIT loader.finished(completed, lines);
        });
    });
}
