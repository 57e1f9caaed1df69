#include "Submissions.h"

#include "MailReader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace submissions {
namespace {

// Reads the whole of `fd` into `data`; false with errno set on failure.
bool readAll(int fd, std::string &data)
{
    data.clear();
    struct stat status {};
    std::size_t room = 64 * 1024;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        room = static_cast<std::size_t>(status.st_size) + 1; // one more to see the end at once
    std::size_t size = 0;
    for (;;) {
        if (data.size() < size + room)
            data.resize(size + room);
        const ssize_t got = ::read(fd, data.data() + size, data.size() - size);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            break;
        size += static_cast<std::size_t>(got);
        room = std::max<std::size_t>(room, size);
    }
    data.resize(size);
    return true;
}

// Reads the file `name` ("-" for standard input); an empty reason on success.
std::string readFile(const std::string &name, std::string &data)
{
    if (name == "-")
        return readAll(STDIN_FILENO, data) ? std::string() : std::strerror(errno);
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    const bool ok = readAll(fd, data);
    const int readError = errno;
    ::close(fd);
    return ok ? std::string() : std::strerror(readError);
}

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
                submission.date = message.date;
                submission.from = message.from;
                submission.attachment = std::move(attachment.fileName);
                submission.formData = std::move(attachment.data);
                add(std::move(submission));
            }
        });
    } catch (const mail::MailError &error) {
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
        std::fprintf(err, "%.*s: %s: %s\n", static_cast<int>(program.size()), program.data(), what, text);
    };
    const auto report = [&](const std::string &name, const std::string &text) {
        say(name == "-" ? "standard input" : name.c_str(), text.c_str());
    };

    int status = 0;
    std::string data;
    std::vector<Problem> problems;
    for (const std::string &name : files) {
        if (const std::string reason = readFile(name, data); !reason.empty()) {
            report(name, reason);
            status = 1;
            continue;
        }
        problems.clear();
        collect(name, data, [&writer](table::Submission &&submission) { writer->add(submission); }, problems);
        for (const Problem &problem : problems) {
            report(name, problem.text);
            if (problem.isError)
                status = 1;
        }
        if (!writeAll(out, writer->takeOutput())) {
            say("standard output", std::strerror(errno));
            return 1;
        }
    }
    writer->finish();
    if (!writeAll(out, writer->takeOutput()) || std::fflush(out) != 0) {
        say("standard output", std::strerror(errno));
        return 1;
    }
    return status;
}

} // namespace submissions
