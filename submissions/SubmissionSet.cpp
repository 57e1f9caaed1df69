/*
 * Turns the paths a user names into a flat list of files, then reads those files one at a time and
 * passes each submission to a callback. expandPaths comes first when folders may be named, since
 * readFiles takes every name as a file and reports a directory as an error. Each file's bytes are
 * held by a MappedFile for one turn of the loop, while submissions::collect splits them. Trouble
 * with a path or file is added to the problem list and the run goes on, but a set cancel flag ends
 * it early.
 */
#include "SubmissionSet.h"

#include "MailReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace submissionset {
namespace {

namespace fs = std::filesystem;

// The case of the suffix does not matter: "A.EML" matches. A file named just ".eml" does not,
// because a leading dot starts a name, not an extension.
bool hasFormSuffix(const fs::path &path)
{
    std::string suffix = path.extension().string();
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 0x7F can be as plain char.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return suffix == ".eml" || suffix == ".att";
}

bool isMaildir(const fs::path &folder)
{
    // The error is ignored on purpose: a missing cur or new simply makes is_directory return false
    // instead of throwing.
    std::error_code error;
    return fs::is_directory(folder / "cur", error) || fs::is_directory(folder / "new", error);
}

// The regular files found below `folder`, as the set's rules say; sorted.
void listFolder(const fs::path &folder, std::vector<std::string> &files, std::vector<FileProblem> &problems)
{
    std::vector<std::string> found;
    const auto note = [&](const fs::path &where, const std::error_code &error) {
        problems.push_back({where.string(), {submissions::Problem::Kind::Error, error.message()}});
    };
    std::error_code error;
    if (isMaildir(folder)) {
        for (const char *part : {"cur", "new"}) {
            const fs::path sub = folder / part;
            if (!fs::is_directory(sub, error))
                continue;
            // Only direct entries are listed, with no suffix test. If the type of an entry can't
            // be read, that entry alone is skipped: increment overwrites the error before the loop
            // tests it. A failed increment ends the loop, and what was found until then is kept.
            for (fs::directory_iterator it(sub, error), end; !error && it != end; it.increment(error)) {
                if (it->is_regular_file(error))
                    found.push_back(it->path().string());
            }
            if (error)
                note(sub, error);
        }
    } else {
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
        for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
            if (hasFormSuffix(it->path()) && it->is_regular_file(error))
                found.push_back(it->path().string());
        }
        if (error)
            note(folder, error);
    }
    // Only this folder's finds are sorted, cur and new together by full path. Sorting `files`
    // itself would lose the order in which the user named the paths.
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
}

// A file mapped into memory for reading, or why it could not be.
class MappedFile
{
public:
    explicit MappedFile(const std::string &path)
    {
        // O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO; the file
        // type check below then refuses it.
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            m_error = std::strerror(errno);
            return;
        }
        struct stat status
        {
        };
        if (::fstat(fd, &status) != 0)
            m_error = std::strerror(errno);
        else if (S_ISDIR(status.st_mode))
            m_error = std::strerror(EISDIR);
        else if (!S_ISREG(status.st_mode))
            m_error = "not a regular file";
        else {
            m_time = status.st_mtim.tv_sec;
            m_size = std::size_t(status.st_size);
            if (m_size > 0 && m_size < kMapFrom) {
                // A small file is read: mapping and unmapping it costs more,
                // and unmapping stops every thread of the process a moment.
                m_copy.resize(m_size);
                std::size_t got = 0;
                while (got < m_size) {
                    const ssize_t part = ::read(fd, m_copy.data() + got, m_size - got);
                    if (part < 0 && errno == EINTR)
                        continue;
                    // A result of 0 means the file became shorter after fstat. That is no error:
                    // the size is cut to what was read.
                    if (part <= 0) {
                        if (part < 0)
                            m_error = std::strerror(errno);
                        break;
                    }
                    got += std::size_t(part);
                }
                m_size = got;
                m_copy.resize(got);
            } else if (m_size > 0) {
                // The mapping stays valid after the descriptor is closed at the end of the
                // constructor.
                void *bytes = ::mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE, fd, 0);
                if (bytes == MAP_FAILED) {
                    m_error = std::strerror(errno);
                    m_size = 0;
                } else {
                    m_bytes = static_cast<const char *>(bytes);
                    ::madvise(bytes, m_size, MADV_SEQUENTIAL);
                }
            }
        }
        ::close(fd);
    }
    ~MappedFile()
    {
        if (m_bytes)
            ::munmap(const_cast<char *>(m_bytes), m_size);
    }
    // A copy would unmap the same memory a second time.
    MappedFile(const MappedFile &) = delete;
    MappedFile &operator=(const MappedFile &) = delete;

    const std::string &error() const { return m_error; }
    // The view lasts only as long as this object. An empty file is neither read nor mapped, so it
    // gives an empty view.
    std::string_view bytes() const { return m_bytes ? std::string_view(m_bytes, m_size) : std::string_view(m_copy); }
    std::int64_t time() const { return m_time; }

private:
    static constexpr std::size_t kMapFrom = 1024 * 1024;
    const char *m_bytes = nullptr;
    std::string m_copy;
    std::size_t m_size = 0;
    std::int64_t m_time = 0;
    std::string m_error;
};

// How many mails an mbox holds, at most: each starts after a "From " line.
std::uint64_t countFromLines(std::string_view bytes)
{
    // Starts at 1 because the first "From " line opens the file and has no line break before it:
    // "From a\n\nFrom b\n" gives 2.
    std::uint64_t count = 1;
    for (std::size_t at = bytes.find("\nFrom "); at != std::string_view::npos; at = bytes.find("\nFrom ", at + 6))
        ++count;
    return count;
}

// Thrown from inside the mail reader's walk to stop it between two mails.
struct Cancelled
{
};

} // namespace

std::vector<std::string> expandPaths(const std::vector<std::string> &paths, std::vector<FileProblem> &problems)
{
    std::vector<std::string> files;
    for (const std::string &path : paths) {
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        if (error)
            problems.push_back({path, {submissions::Problem::Kind::Error, std::strerror(error.value())}});
        else if (fs::is_directory(status))
            listFolder(path, files, problems);
        else
            files.push_back(path);
    }
    return files;
}

bool readFiles(const std::vector<std::string> &files, const std::function<void(Incoming &&)> &add,
               const std::function<void(const Progress &)> &progress, const std::atomic<bool> &cancel,
               std::vector<FileProblem> &problems)
{
    Progress done{0, files.size()};
    std::vector<submissions::Problem> fileProblems;
    for (const std::string &name : files) {
        if (cancel.load(std::memory_order_relaxed))
            return false;
        const MappedFile file(name);
        if (!file.error().empty()) {
            problems.push_back({name, {submissions::Problem::Kind::Error, file.error()}});
        } else {
            const bool mbox = mail::recognise(file.bytes()) == mail::Content::Mbox;
            std::uint64_t mails = 0;
            // Counted after the first mail is in, so that the scan of the
            // whole file does not hold back the first row.
            std::uint64_t expected = 0;
            fileProblems.clear();
            try {
                submissions::collect(
                    name, file.bytes(),
                    [&](table::Submission &&submission) {
                        // Leaves through submissions::collect, which catches only mail::MailError,
                        // so the exception reaches the handler below.
                        if (cancel.load(std::memory_order_relaxed))
                            throw Cancelled();
                        // One mail can give several submissions with the same number; this counts
                        // it once.
                        if (mbox && std::uint64_t(submission.message) > mails) {
                            mails = std::uint64_t(submission.message);
                            if (mails % 256 == 0)
                                progress({done.done + mails, done.total});
                        }
                        add({std::move(submission), mbox, file.time()});
                        // Zero means not counted yet. The count is at least 1, so the scan runs
                        // once per mbox.
                        if (mbox && expected == 0) {
                            expected = countFromLines(file.bytes());
                            done.total += expected;
                        }
                    },
                    fileProblems);
            } catch (const Cancelled &) {
                return false;
            }
            for (submissions::Problem &problem : fileProblems)
                problems.push_back({name, std::move(problem)});
            // The count of "From " lines may be more than the mails read.
            done.total = done.total - expected + mails;
            // Example with one mbox: the total starts at 1 and grows to 6 for five "From " lines.
            // If the last submission came from mail 3, the total becomes 6 - 5 + 3 = 4, and done
            // goes to 3, then to 4 with the file's own step.
            done.done += mails;
        }
        // A file that could not be read takes its step too, so that done still reaches the total.
        ++done.done;
        progress(done);
    }
    return true;
}

} // namespace submissionset
