/*
 * Turns a list of named files into one table, written as CSV or JSON lines. For each name,
 * convertFiles loads the bytes into a shared buffer, has collect pass the submissions found there
 * to the table writer, reports that file's problems and then writes out what the writer holds. A
 * file that cannot be read costs only itself and sets the exit status to 1, while a failed write
 * ends the run at once.
 */
#include "Submissions.h"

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
    // The view points into the buffer itself, so the next read() makes it stale: it overwrites the
    // bytes or frees them when growing.
    std::string_view data() const { return {m_bytes.get(), m_size}; }

    // Reads the whole of `fd`; false with errno set on failure.
    bool readAll(int fd)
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
            // The extra byte lets a full read still come short. For a 100-byte file and a new
            // buffer the capacity is 101: one read gives 100, and 100 >= 100 with 100 < 101 ends
            // the loop without a second call.
            reserve(expected + 1);
        }
        for (;;) {
            // Without free room the next read would ask for 0 bytes, get 0 and be taken for the
            // end of the file.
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
    // success.
    std::string read(const std::string &name)
    {
        if (name == "-")
            return readAll(STDIN_FILENO) ? std::string() : std::strerror(errno);
        const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return std::strerror(errno);
        const bool ok = readAll(fd);
        // Saved first, since close() may change errno.
        const int readError = errno;
        ::close(fd);
        return ok ? std::string() : std::strerror(readError);
    }

private:
    void reserve(std::size_t capacity)
    {
        if (capacity <= m_capacity)
            return;
        auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
        // Only the first m_size bytes hold data; the rest stays uninitialised.
        std::copy_n(m_bytes.get(), m_size, bigger.get());
        m_bytes = std::move(bigger);
        m_capacity = capacity;
    }

    std::unique_ptr<char[]> m_bytes;
    std::size_t m_capacity = 0;
    std::size_t m_size = 0;
};

bool writeAll(std::FILE *out, const std::string &text)
{
    return text.empty() || std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

} // namespace

void collect(std::string_view name, std::string_view bytes, const std::function<void(table::Submission &&)> &add,
             std::vector<Problem> &problems)
{
    const mail::Content content = mail::recognise(bytes);
    if (content == mail::Content::FormData) {
        table::Submission submission;
        // The mail fields keep their defaults, as there is no mail to take them from.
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
                problems.push_back({true, which + " is damaged: " + message.damage});
                // Leaves only this callback, so a bad mail does not end the reading of the file.
                return;
            }
            if (message.attachments.empty()) {
                problems.push_back({false, which + " has no form attachment"});
                return;
            }
            for (mail::FormAttachment &attachment : message.attachments) {
                table::Submission submission;
                submission.file = name;
                submission.message = message.number;
                // Date and sender are copied, not moved, because the mail's next attachment needs
                // them too.
                submission.date = message.date;
                submission.from = message.from;
                submission.attachment = std::move(attachment.fileName);
                submission.formData = std::move(attachment.data);
                add(std::move(submission));
            }
        });
    } catch (const mail::MailError &error) {
        // The error ends this file's reading, but submissions already passed to `add` stay in the
        // table.
        problems.push_back({true, error.what()});
    }
}

int convertFiles(const std::vector<std::string> &files, Format format, std::FILE *out, std::FILE *err,
                 std::string_view program)
{
    std::unique_ptr<table::TableWriter> writer;
    if (format == Format::Csv)
        writer = std::make_unique<table::CsvTableWriter>();
    else
        writer = std::make_unique<table::JsonLinesWriter>();
    const auto say = [&](const char *what, const char *text) {
        // A string_view need not end in a null character, hence the explicit length.
        std::fprintf(err, "%.*s: %s: %s\n", static_cast<int>(program.size()), program.data(), what, text);
    };
    const auto report = [&](const std::string &name, const std::string &text) {
        say(name == "-" ? "standard input" : name.c_str(), text.c_str());
    };

    int status = 0;
    FileBuffer file;
    std::vector<Problem> problems;
    for (const std::string &name : files) {
        if (const std::string reason = file.read(name); !reason.empty()) {
            report(name, reason);
            status = 1;
            continue;
        }
        // Otherwise the problems of earlier files would be reported again under this name.
        problems.clear();
        collect(
            name, file.data(), [&writer](table::Submission &&submission) { writer->add(submission); }, problems);
        for (const Problem &problem : problems) {
            report(name, problem.text);
            // Notes leave the status alone, so a run with nothing but notes returns 0.
            if (problem.isError)
                status = 1;
        }
        if (!writeAll(out, writer->takeOutput())) {
            say("standard output", std::strerror(errno));
            return 1;
        }
    }
    writer->finish();
    // The stream may hold text back, so a full disk may show only at the flush.
    if (!writeAll(out, writer->takeOutput()) || std::fflush(out) != 0) {
        say("standard output", std::strerror(errno));
        return 1;
    }
    return status;
}

} // namespace submissions
