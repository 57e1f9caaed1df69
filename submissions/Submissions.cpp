#include "Submissions.h"

#include "MailLimits.h"
#include "MailReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace submissions {
namespace {

// One buffer for every file of a run: it only grows, and is never cleared,
// since clearing it for each of thousands of small files would cost more
// than reading them.
class FileBuffer
{
public:
    std::string_view data() const { return {m_bytes.get(), m_size}; }

    // Reads the whole of `fd`; false with errno set on failure. A file
    // larger than `limit` is read only up to one byte past it.
    bool readAll(int fd, std::size_t limit)
    {
        m_size = 0;
        struct stat status
        {
        };
        // A regular file whose size is known is read in one call: once that
        // many bytes are in and the read came short, the end is reached.
        // (Files such as those in /proc say 0 and are read to the end.)
        std::size_t expected = 0;
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
            expected = static_cast<std::size_t>(status.st_size);
            if (expected > limit) {
                m_size = expected; // what the file holds is not needed to refuse it
                return true;
            }
            reserve(expected + 1);
        }
        for (;;) {
            if (m_size > limit)
                return true;
            if (m_size == m_capacity)
                reserve(std::max<std::size_t>(64 * 1024, 2 * m_capacity));
            const ssize_t got = ::read(fd, m_bytes.get() + m_size, m_capacity - m_size);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            m_size += static_cast<std::size_t>(got);
            if (got == 0 || (expected > 0 && m_size >= expected && m_size < m_capacity))
                return true;
        }
    }

    // Reads the file `name` ("-" for standard input); an empty reason on
    // success. A file over `limit` bytes is refused.
    std::string read(const std::string &name, std::size_t limit)
    {
        int fd = STDIN_FILENO;
        if (name != "-") {
            fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                return std::strerror(errno);
        }
        const bool ok = readAll(fd, limit);
        const int readError = errno;
        if (fd != STDIN_FILENO)
            ::close(fd);
        if (!ok)
            return std::strerror(readError);
        if (m_size > limit)
            return "it is larger than " + mail::groupedNumber(limit >> 20)
                + " MiB, the limit for --csv and --json (without them, files of any size are decoded)";
        return {};
    }

private:
    void reserve(std::size_t capacity)
    {
        if (capacity <= m_capacity)
            return;
        auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
        std::copy_n(m_bytes.get(), m_size, bigger.get());
        m_bytes = std::move(bigger);
        m_capacity = capacity;
    }

    std::unique_ptr<char[]> m_bytes;
    std::size_t m_capacity = 0;
    std::size_t m_size = 0;
};

} // namespace

std::size_t maxTableFileBytes() { return mail::kMaxMailBytes; }

void collect(std::string_view name, std::string_view bytes, const std::function<void(table::Submission &&)> &add,
             std::vector<Problem> &problems)
{
    const mail::Content content = mail::recognise(bytes);
    if (content == mail::Content::FormData) {
        table::Submission submission;
        submission.file = name;
        submission.formData = bytes;
        add(std::move(submission));
        return;
    }
    const bool mbox = content == mail::Content::Mbox;
    try {
        mail::readMessages(bytes, content, [&](mail::Message &&message) {
            const std::string which = mbox ? "message " + std::to_string(message.number) : std::string("the mail");
            if (!message.damage.empty()) {
                problems.push_back({Problem::Kind::Error, which + " is damaged: " + message.damage});
                return;
            }
            if (message.attachments.empty()) {
                problems.push_back({Problem::Kind::Note, which + " has no form attachment"});
                return;
            }
            int number = 0;
            for (mail::FormAttachment &attachment : message.attachments) {
                ++number;
                if (!attachment.fault.empty()) {
                    std::string part = which + ", form attachment " + std::to_string(number);
                    if (!attachment.fileName.empty())
                        part += " (" + attachment.fileName + ")";
                    problems.push_back(
                        {Problem::Kind::Warning, part + ": " + attachment.fault + "; decoded as far as it goes"});
                }
                table::Submission submission;
                submission.file = name;
                submission.message = message.number;
                submission.date = message.date;
                submission.from = message.from;
                submission.subject = message.subject;
                submission.attachment = std::move(attachment.fileName);
                submission.formData = std::move(attachment.data);
                add(std::move(submission));
            }
        });
    } catch (const mail::MailError &error) {
        problems.push_back({Problem::Kind::Error, error.what()});
    }
}

int convertFiles(const std::vector<std::string> &files, Format format, std::FILE *out, std::FILE *err,
                 std::string_view program)
{
    // The table goes out as it is made: what a writer has made is written
    // once it fills a buffer, and a failed write stops the run.
    bool writeFailed = false;
    const auto write = [&](std::string_view text) {
        if (writeFailed || text.empty())
            return;
        if (std::fwrite(text.data(), 1, text.size(), out) != text.size())
            writeFailed = true;
    };
    std::unique_ptr<table::TableWriter> writer;
    if (format == Format::Csv || format == Format::CsvRaw)
        writer = std::make_unique<table::CsvTableWriter>(
            format == Format::Csv ? table::CsvCells::Protected : table::CsvCells::Raw, write);
    else
        writer = std::make_unique<table::JsonLinesWriter>(write);
    const auto say = [&](const char *what, const char *text) {
        std::fprintf(err, "%.*s: %s: %s\n", static_cast<int>(program.size()), program.data(), what, text);
    };
    const auto report = [&](const std::string &name, const std::string &text) {
        say(name == "-" ? "standard input" : name.c_str(), text.c_str());
    };

    bool failed = false;
    bool warned = false;
    FileBuffer file;
    std::vector<Problem> problems;
    for (const std::string &name : files) {
        if (const std::string reason = file.read(name, maxTableFileBytes()); !reason.empty()) {
            report(name, reason);
            failed = true;
            continue;
        }
        problems.clear();
        collect(
            name, file.data(), [&writer](table::Submission &&submission) { writer->add(submission); }, problems);
        for (const Problem &problem : problems) {
            report(name, (problem.kind == Problem::Kind::Warning ? "warning: " : "") + problem.text);
            failed = failed || problem.kind == Problem::Kind::Error;
            warned = warned || problem.kind == Problem::Kind::Warning;
        }
        if (writeFailed)
            break;
    }
    if (!writeFailed)
        writer->finish();
    if (writeFailed || std::fflush(out) != 0) {
        say("standard output", std::strerror(errno));
        return 1;
    }
    return failed ? 1 : warned ? kStatusWarnings : 0;
}

} // namespace submissions
