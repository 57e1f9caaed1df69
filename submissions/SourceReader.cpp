/*
 * Turns a list of paths into form submissions, handed one at a time to a listener together with
 * problems, progress and counts for each path. A folder is walked entry by entry, and what the
 * first bytes of a file look like decides how it is read: an mbox goes through the buffer in
 * pieces, a single mail or a bare form is read whole. Mails then pass through one routine that
 * reports doubts and damage and gives out their form attachments. One buffer and the running
 * totals are shared by the whole run, so files are read strictly one after another. Cancelling is
 * an exception that unwinds to the entry point, while trouble with a file is reported and the run
 * goes on.
 */
#include "SourceReader.h"

#include "MailLimits.h"
#include "MailReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace submissions {

// Adds the numbers alone; the source named in this object stays as it is, so a total keeps its own
// name.
void SourceCounts::add(const SourceCounts &other)
{
    mails += other.mails;
    submissions += other.submissions;
    withoutForm += other.withoutForm;
    refused += other.refused;
    warnings += other.warnings;
    passedOver += other.passedOver;
}

namespace {

// The reader's messages are in the catalogue's context "Reading".
constexpr const char *kReading = "Reading";

// What is looked at to recognise a file (see mail::recognise).
constexpr std::size_t kHeadBytes = 64 * 1024;

// Thrown from inside a walk or the mail reader's visit to stop between two mails.
struct Cancelled
{
};

// A file opened for reading: only a regular file (or standard input), never
// waiting for a writer, as a FIFO's open would.
class OpenFile
{
public:
    // Does not throw: a failure is left in error(), which callers must check before they use fd().
    explicit OpenFile(const std::string &path)
    {
        if (path == "-") {
            m_fd = STDIN_FILENO;
        } else {
            // O_NOCTTY keeps a terminal device named by mistake from becoming the program's
            // controlling terminal, and O_CLOEXEC keeps the descriptor out of programs started
            // meanwhile.
            m_fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
            if (m_fd < 0) {
                m_error = std::string(std::strerror(errno));
                return;
            }
        }
        struct stat status
        {
        };
        // The check is made on the open descriptor, not on the path, so it describes the very file
        // that will be read even if the path is replaced in between. Opening a folder read-only
        // succeeds on Linux, which is why EISDIR is supplied here by hand.
        if (::fstat(m_fd, &status) != 0)
            m_error = std::string(std::strerror(errno));
        else if (S_ISDIR(status.st_mode))
            m_error = std::string(std::strerror(EISDIR));
        else if (S_ISREG(status.st_mode)) {
            m_regular = true;
            // Stays 0 for a pipe, whose length is not known ahead; callers test regular() before
            // they compare against it.
            m_size = std::uint64_t(status.st_size);
        } else if (path != "-")
            m_error = phrase::Phrase(kReading, QT_TRANSLATE_NOOP("Reading", "it is not a regular file"));
    }
    ~OpenFile()
    {
        // Covers two cases at once: -1 after a failed open, and 0 for standard input, which
        // belongs to the process and stays open.
        if (m_fd > STDIN_FILENO)
            ::close(m_fd);
    }
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;

    int fd() const { return m_fd; }
    const phrase::Phrase &error() const { return m_error; }
    bool regular() const { return m_regular; }
    std::uint64_t size() const { return m_size; }

private:
    int m_fd = -1;
    bool m_regular = false;
    std::uint64_t m_size = 0;
    phrase::Phrase m_error;
};

// The bytes of a file read so far, consumed from the front. One buffer
// serves every file of a run: it only grows.
class Buffer
{
public:
    enum class Fill { Full, End, Failed };

    std::string_view view() const { return {m_bytes.get(), m_size}; }
    std::size_t size() const { return m_size; }
    void clear() { m_size = 0; }
    // Moves the remaining bytes to the front; the ranges may overlap, hence memmove. With 10 bytes
    // held and a count of 4, bytes 4 to 9 land at 0 to 5 and the size becomes 6. `count` must not
    // exceed size(), and a view taken earlier no longer shows the same bytes.
    void dropFront(std::size_t count)
    {
        std::memmove(m_bytes.get(), m_bytes.get() + count, m_size - count);
        m_size -= count;
    }

    // Reads from `fd` until the buffer holds `want` bytes or the file ends;
    // Failed with errno set. `read` counts the bytes read.
    // `size`, when not 0, is the file's size when it was opened: once that
    // much is in and nothing more came with it, the file is taken to end
    // there without another call (a small file is read in one).
    Fill fill(int fd, std::size_t want, std::uint64_t &read, std::uint64_t size = 0)
    {
        // Growing moves the bytes to a new block, so a view() taken before fill() must not be used
        // after it. The new block is left uninitialised, as read() overwrites what is used of it.
        if (want > m_capacity) {
            auto bigger = std::make_unique_for_overwrite<char[]>(want);
            std::copy_n(m_bytes.get(), m_size, bigger.get());
            m_bytes = std::move(bigger);
            m_capacity = want;
        }
        // A buffer that already holds `want` bytes gives Full without any read, so a caller that
        // needs more has to ask for more than size().
        while (m_size < want) {
            const ssize_t got = ::read(fd, m_bytes.get() + m_size, want - m_size);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                if (errno == EAGAIN) {
                    // Standard input may be a pipe left non-blocking.
                    pollfd wait{fd, POLLIN, 0};
                    ::poll(&wait, 1, -1);
                    continue;
                }
                return Fill::Failed;
            }
            if (got == 0)
                return Fill::End;
            m_size += std::size_t(got);
            read += std::uint64_t(got);
            // `read` runs on over several calls for one file, so it must start at 0 with the file.
            // For a file of 3000 bytes and a `want` of 65536, the first read brings 3000, which
            // equals the size, and End is returned without a second read that would give 0. A size
            // of 0 can't match here, since at least one byte has just been counted.
            if (read == size && m_size < want)
                return Fill::End;
        }
        // Full says nothing about what follows: a file of exactly `want` bytes also ends here, and
        // the next fill() with a larger `want` finds its end.
        return Fill::Full;
    }

private:
    std::unique_ptr<char[]> m_bytes;
    std::size_t m_capacity = 0;
    std::size_t m_size = 0;
};

// Just the path's letters are lowered, so the suffix must be given in lower case: "FORM.ATT"
// matches ".att". The cast is needed because std::tolower is undefined for negative values, which
// bytes above 0x7F may have as char.
bool hasSuffix(const std::string &path, std::string_view suffix)
{
    if (path.size() < suffix.size())
        return false;
    return std::equal(suffix.begin(), suffix.end(), path.end() - std::ptrdiff_t(suffix.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

bool hasFormSuffix(const std::string &path) { return hasSuffix(path, ".att") || hasSuffix(path, ".eml"); }

// Why `bytes`, a bare file or a form attachment, is no form; empty for form
// data. Form data is text: URL-encoded bytes, maybe followed by line breaks.
phrase::Phrase notAForm(std::string_view bytes)
{
    // Line breaks at the end don't count as content, so a file holding nothing but "\r\n" is
    // empty.
    const std::size_t end = bytes.find_last_not_of("\r\n");
    if (end == std::string_view::npos)
        return {kReading, QT_TRANSLATE_NOOP("Reading", "it is empty: no form data")};
    for (const char c : bytes.substr(0, end + 1)) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, as text in some charset may hold them; the control characters
        // and DEL mark binary data, apart from tab and line breaks.
        if ((byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') || byte == 0x7F)
            return {kReading, QT_TRANSLATE_NOOP("Reading", "it holds binary data, not form data")};
    }
    return {};
}

// The sender as the mail's From reads once decoded: "Anna <anna@example.org>",
// the name quoted when it holds a character with a meaning in an address
// ("\"Doe, Anna\" <anna@example.org>"); the address alone without a name.
std::string shownSender(const mail::Message &message)
{
    if (message.fromName.empty())
        return message.from;
    std::string name = message.fromName;
    if (name.find_first_of("()<>@,:;.\\\"[]") != std::string::npos) {
        std::string quoted = "\"";
        for (const char c : name) {
            // Inside the quotes a backslash or a quote needs a backslash before it, or the quoted
            // name would end early: Al "Bo" becomes "Al \"Bo\"".
            if (c == '\\' || c == '"')
                quoted.push_back('\\');
            quoted.push_back(c);
        }
        name = quoted + '"';
    }
    return message.from.empty() ? name : name + " <" + message.from + ">";
}

std::string_view dateOrigin(mail::DateOrigin origin)
{
    switch (origin) {
    case mail::DateOrigin::DateField:
        return "header";
    case mail::DateOrigin::Envelope:
        return "envelope";
    case mail::DateOrigin::None:
        break;
    }
    return {};
}

phrase::Phrase sizeText(std::uint64_t bytes)
{
    return phrase::Phrase::count(kReading, QT_TRANSLATE_N_NOOP("Reading", "%n bytes"), "%n bytes", bytes);
}

// "message 12" in an mbox, "the mail" for a mail on its own.
phrase::Phrase whichMail(bool inMbox, int number)
{
    if (inMbox)
        return {kReading, QT_TRANSLATE_NOOP("Reading", "message %1"), {std::to_string(number)}};
    return {kReading, QT_TRANSLATE_NOOP("Reading", "the mail")};
}

// The listener and the options are held by reference and must outlive the reader.
class Reader
{
public:
    Reader(ReadListener &listener, const ReadOptions &options)
        : m_listener(listener)
        , m_options(options)
    {}

    void readPath(const std::string &path)
    {
        // Counts start afresh for each path, while the mail total and the progress object's
        // submissions run on over all paths.
        m_counts = {};
        m_counts.source = path;
        struct stat status
        {
        };
        // stat() follows links, so a link to a folder is walked when the user names it, unlike one
        // met during a walk. When stat() fails, the path still goes to readFile(), whose open
        // reports the reason.
        if (path != "-" && ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
            walk(path);
        else
            readFile(path, Found::Named);
        m_listener.sourceRead(m_counts);
    }

private:
    // How a file was come by decides how strictly it is judged: a named one is read whatever its
    // suffix, one in a Maildir has to be a mail, and one met in a folder is passed over when it
    // looks like form data but lacks a form's suffix.
    enum class Found { Named, InMaildir, InFolder };

    void problem(const std::string &file, Problem::Kind kind, phrase::Phrase text)
    {
        // Errors are counted here, but warnings are counted by the callers, so a new warning has
        // to raise its own counter.
        if (kind == Problem::Kind::Error)
            ++m_counts.refused;
        m_listener.problem({kind, file, std::move(text)});
    }

    // Called before each folder, each file and each mail of an mbox. The handlers on the way catch
    // MailError alone, so Cancelled passes them by.
    void checkCancel()
    {
        if (m_listener.cancelled())
            throw Cancelled();
    }

    void report()
    {
        m_progress.mails = m_totalMails;
        m_listener.progress(m_progress);
    }

    struct Entry
    {
        std::string name;
        enum class Type { Folder, File, LinkToFolder, Other } type;
    };

    // The entries of `folder`, sorted by name; false when it cannot be listed.
    bool list(const std::string &folder, std::vector<Entry> &entries)
    {
        DIR *dir = ::opendir(folder.c_str());
        if (!dir) {
            problem(folder, Problem::Kind::Error, std::strerror(errno));
            return false;
        }
        const int dirFd = ::dirfd(dir);
        // readdir() returns null both at the end and on failure, and errno alone tells the two
        // apart, so it must be 0 before each call.
        errno = 0;
        while (const dirent *entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            struct stat status
            {
            };
            // Stays Other when the type can't be found out, as for a link whose target is gone.
            Entry::Type type = Entry::Type::Other;
            // Most file systems say the type in the entry itself, which
            // spares a call for each of thousands of files.
            if (entry->d_type == DT_REG)
                type = Entry::Type::File;
            else if (entry->d_type == DT_DIR)
                type = Entry::Type::Folder;
            else if ((entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK)
                     && ::fstatat(dirFd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
                // An entry whose type was unknown is settled by its own status; for a link, a
                // second call without AT_SYMLINK_NOFOLLOW looks at the target. A link to a regular
                // file is then treated like the file, while a link to a folder is kept apart so
                // that walk() can leave it alone.
                if (S_ISDIR(status.st_mode))
                    type = Entry::Type::Folder;
                else if (S_ISREG(status.st_mode))
                    type = Entry::Type::File;
                else if (S_ISLNK(status.st_mode) && ::fstatat(dirFd, name.c_str(), &status, 0) == 0)
                    type = S_ISDIR(status.st_mode) ? Entry::Type::LinkToFolder
                        : S_ISREG(status.st_mode)  ? Entry::Type::File
                                                   : Entry::Type::Other;
            }
            entries.push_back({name, type});
            // The status calls above may have set errno, for instance for a dangling link; left in
            // place, it would look like a readdir() failure at the end of the folder.
            errno = 0;
        }
        // Saved before closedir(), which may change errno.
        const int error = errno;
        ::closedir(dir);
        if (error != 0) {
            problem(folder, Problem::Kind::Error, std::strerror(error));
            return false;
        }
        // readdir() promises no order; sorting makes runs over the same folder give the same
        // sequence. Names compare by character, so "mail10" comes before "mail9".
        std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.name < b.name; });
        return true;
    }

    void walk(const std::string &folder)
    {
        checkCancel();
        std::vector<Entry> entries;
        if (!list(folder, entries))
            return;
        const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
        const auto isFolder = [&](std::string_view name) {
            return std::any_of(entries.begin(), entries.end(),
                               [&](const Entry &e) { return e.name == name && e.type == Entry::Type::Folder; });
        };
        // Either subfolder is enough to make this a Maildir. It must be a real folder: a link
        // named "cur" does not count.
        const bool maildir = isFolder("cur") || isFolder("new");
        if (maildir) {
            for (const char *part : {"cur", "new"}) {
                std::vector<Entry> mails;
                if (!isFolder(part) || !list(prefix + part, mails))
                    continue;
                for (const Entry &mail : mails) {
                    if (mail.type == Entry::Type::File)
                        readFile(prefix + part + '/' + mail.name, Found::InMaildir);
                    else
                        ++m_counts.passedOver;
                }
            }
        }
        for (const Entry &entry : entries) {
            const std::string path = prefix + entry.name;
            switch (entry.type) {
            case Entry::Type::Folder:
                // In a Maildir, "cur" and "new" have been read above, and "tmp" holds mails still
                // being delivered. Other subfolders are walked, hidden ones such as ".Sent"
                // included, since Maildir programs keep further mailboxes there.
                if (!maildir || (entry.name != "cur" && entry.name != "new" && entry.name != "tmp"))
                    walk(path);
                break;
            case Entry::Type::File:
                readFile(path, Found::InFolder);
                break;
            case Entry::Type::LinkToFolder:
                // Following such links could lead back to a folder above and make the walk
                // endless, or read the same mails twice.
                problem(path, Problem::Kind::Note,
                        {kReading, QT_TRANSLATE_NOOP("Reading", "a link to a folder, not followed")});
                break;
            case Entry::Type::Other:
                ++m_counts.passedOver;
                break;
            }
        }
    }

    void readFile(const std::string &path, Found how)
    {
        checkCancel();
        const OpenFile file(path);
        if (!file.error().empty()) {
            // A file in "cur" or "new" is a mail by its place, so it counts as one even when it
            // can't be opened.
            if (how == Found::InMaildir)
                ++m_counts.mails;
            problem(path, Problem::Kind::Error, file.error());
            return;
        }
        m_progress.file = path;
        m_progress.bytesRead = 0;
        m_progress.bytesTotal = file.size();
        // The buffer still holds the previous file's bytes, which would otherwise be taken for the
        // start of this one.
        m_buffer.clear();
        Buffer::Fill fill = m_buffer.fill(file.fd(), kHeadBytes, m_progress.bytesRead, file.size());
        if (fill == Buffer::Fill::Failed) {
            problem(path, Problem::Kind::Error, std::string(std::strerror(errno)));
            return;
        }
        const mail::Content content = mail::recognise(m_buffer.view());
        if (how == Found::InFolder && content == mail::Content::FormData && !hasFormSuffix(path)) {
            ++m_counts.passedOver;
            return;
        }
        bool whole = true;
        if (content == mail::Content::Mbox) {
            whole = readMbox(path, file, fill);
        } else {
            // A regular file's size is known, so one beyond the limit is refused after its first
            // bytes, without reading the rest. An mbox is exempt, because there the limit applies
            // to each mail.
            if (file.regular() && file.size() > mail::kMaxMailBytes) {
                refuseLarge(path, content, how);
                return;
            }
            // Each round doubles the buffer, from 64 KiB to 128 KiB to 256 KiB, until the file
            // ends or the limit is passed. This bounds a pipe, or a file that grows while it is
            // read, whose size could not be checked above.
            while (fill == Buffer::Fill::Full && m_buffer.size() <= mail::kMaxMailBytes)
                fill = m_buffer.fill(file.fd(), std::max(m_buffer.size() * 2, kHeadBytes), m_progress.bytesRead,
                                     file.size());
            if (fill == Buffer::Fill::Failed) {
                problem(path, Problem::Kind::Error, std::string(std::strerror(errno)));
                return;
            }
            if (m_buffer.size() > mail::kMaxMailBytes) {
                refuseLarge(path, content, how);
                return;
            }
            // Fewer bytes than the size at opening mean the file was cut meanwhile. It is not
            // parsed at all, since half a mail or form could pass for a complete one.
            if (file.regular() && m_progress.bytesRead < file.size())
                whole = false;
            else
                readSmall(path, content, how);
        }
        if (!whole)
            problem(path, Problem::Kind::Error,
                    {kReading,
                     QT_TRANSLATE_NOOP("Reading",
                                       "it became shorter while it was read (%1 of %2), as when a mail "
                                       "program compacts it; what it held past that was not read"),
                     {sizeText(m_progress.bytesRead), sizeText(file.size())}});
        report();
    }

    void refuseLarge(const std::string &path, mail::Content content, Found how)
    {
        if (content == mail::Content::Message || how == Found::InMaildir)
            ++m_counts.mails;
        problem(path, Problem::Kind::Error,
                {kReading,
                 QT_TRANSLATE_NOOP("Reading", "it is larger than %1 MiB, the limit for one mail or form"),
                 {phrase::Phrase::number(mail::kMaxMailBytes >> 20)}});
    }

    void readSmall(const std::string &path, mail::Content content, Found how)
    {
        const std::string_view bytes = m_buffer.view();
        if (content == mail::Content::Message) {
            try {
                mail::readMessages(bytes, content, [&](mail::Message &&message) { take(path, message, false); });
            } catch (const mail::MailError &error) {
                // take() counts the mails it is handed; one that the mail reader gives up on is
                // counted here instead.
                ++m_counts.mails;
                ++m_totalMails;
                problem(path, Problem::Kind::Error, error.reason());
            }
            return;
        }
        if (how == Found::InMaildir) {
            ++m_counts.mails;
            ++m_totalMails;
            problem(path, Problem::Kind::Error, {kReading, QT_TRANSLATE_NOOP("Reading", "it is not a mail message")});
            return;
        }
        if (phrase::Phrase why = notAForm(bytes); !why.empty()) {
            ++m_counts.withoutForm;
            problem(path, Problem::Kind::Note, why);
            return;
        }
        // A bare form has no mail around it, so number, date, sender and subject keep their
        // defaults.
        table::Submission submission;
        submission.file = path;
        submission.formData = bytes;
        give(std::move(submission));
    }

    // Reads the mbox whose first bytes are in the buffer a piece at a time;
    // false when the file became shorter while it was read.
    bool readMbox(const std::string &path, const OpenFile &file, Buffer::Fill fill)
    {
        // The number the next mail will get, carried from piece to piece. After a piece with
        // messages 1 to 3 it is 4, so an oversized mail that follows is reported as message 4 and
        // the one after it is number 5.
        int number = 1;
        std::size_t want = std::max(m_options.pieceBytes, kHeadBytes);
        const auto visit = [&](mail::Message &&message) {
            checkCancel();
            number = message.number + 1;
            take(path, message, true);
        };
        for (;;) {
            // No size is passed on here, so the end is where read() gives 0, and mails appended
            // after the file was opened are read too. When the first bytes already reached the
            // end, nothing more is read.
            if (fill == Buffer::Fill::Full)
                fill = m_buffer.fill(file.fd(), want, m_progress.bytesRead);
            if (fill == Buffer::Fill::Failed) {
                problem(path, Problem::Kind::Error, std::string(std::strerror(errno)));
                // True although reading failed: false would make readFile() add the message about
                // a shortened file to the problem already reported.
                return true;
            }
            const bool atEnd = fill == Buffer::Fill::End;
            const bool shrunk = atEnd && file.regular() && m_progress.bytesRead < file.size();
            std::size_t used = 0;
            try {
                // In a file that shrank, the reader is not told that this is the end, so that a
                // last mail cut short is not presented as complete. What it did not use stays in
                // the buffer as the start of the next piece.
                used = mail::readMboxPiece(m_buffer.view(), atEnd && !shrunk, number, visit);
            } catch (const mail::MailError &error) {
                problem(path, Problem::Kind::Error, error.reason());
                return true;
            }
            m_buffer.dropFront(used);
            report();
            if (atEnd)
                return !shrunk;
            if (used > 0) {
                want = std::max(m_options.pieceBytes, kHeadBytes);
                continue;
            }
            // One mail fills the piece: the piece grows, up to what one mail
            // may take; a mail beyond that is passed over.
            if (m_buffer.size() <= mail::kMaxMailBytes) {
                // The extra kHeadBytes matter: with a cap of exactly kMaxMailBytes the buffer
                // could never exceed the limit, fill() would return Full without reading, and the
                // loop would go round for ever on an oversized mail.
                want = std::min(want * 2, mail::kMaxMailBytes + kHeadBytes);
                continue;
            }
            ++m_counts.mails;
            ++m_totalMails;
            problem(path, Problem::Kind::Error,
                    {kReading,
                     QT_TRANSLATE_NOOP("Reading",
                                       "message %1 is larger than %2 MiB, the limit for one mail, and is "
                                       "not read"),
                     {std::to_string(number), phrase::Phrase::number(mail::kMaxMailBytes >> 20)}});
            ++number;
            fill = skipToNextMail(file);
            // Nothing follows the mail that was dropped. When bytes are left, or reading failed,
            // the next turn of the loop deals with it.
            if (fill == Buffer::Fill::End && m_buffer.size() == 0)
                return !(file.regular() && m_progress.bytesRead < file.size());
        }
    }

    // Drops the mail at the buffer's start, which is too large to be read,
    // up to the next line that starts a mail.
    Buffer::Fill skipToNextMail(const OpenFile &file)
    {
        Buffer::Fill fill = Buffer::Fill::Full;
        // A match at 0 would be the line break before the oversized mail's own first line, so the
        // search begins one byte later.
        std::size_t from = 1;
        for (;;) {
            const std::string_view bytes = m_buffer.view();
            const std::size_t at = bytes.find("\nFrom ", from);
            const bool atEnd = fill != Buffer::Fill::Full;
            if (at == std::string_view::npos) {
                if (atEnd) {
                    m_buffer.clear();
                    return fill;
                }
                // The pattern has 6 bytes, so up to 5 of them may stand at the end of this piece,
                // as in "\nFro" with "m " still to come. Keeping the last 5 lets the next search
                // find it, and that search starts at 0 because the line break may now be first.
                m_buffer.dropFront(bytes.size() - std::min<std::size_t>(bytes.size(), 5));
                from = 0;
            } else if (bytes.size() - at - 1 < kHeadBytes && !atEnd) {
                m_buffer.dropFront(at);
                from = 0;
            } else if (mail::recognise(bytes.substr(at + 1)) == mail::Content::Mbox) {
                // The line break goes as well, so that the buffer starts with "From ", as at the
                // start of an mbox.
                m_buffer.dropFront(at + 1);
                return fill;
            } else {
                // A line of the mail's own text can begin with "From " too; unless what follows is
                // recognised as an mbox, the search goes on behind it.
                from = at + 1;
                continue;
            }
            fill = m_buffer.fill(file.fd(), std::max(m_options.pieceBytes, kHeadBytes), m_progress.bytesRead);
            if (fill == Buffer::Fill::Failed)
                return fill;
        }
    }

    // Takes the message by non-const reference because the attachments' contents are moved out of
    // it. A doubtful boundary is a warning and the mail is still used; a damaged mail is an error
    // and none of its attachments are given out.
    void take(const std::string &path, mail::Message &message, bool inMbox)
    {
        ++m_counts.mails;
        ++m_totalMails;
        const phrase::Phrase which = whichMail(inMbox, message.number);
        if (!message.splitDoubt.empty()) {
            ++m_counts.warnings;
            problem(path, Problem::Kind::Warning,
                    {kReading,
                     QT_TRANSLATE_NOOP("Reading", "%1: where it starts or ends is in doubt: %2"),
                     {which, message.splitDoubt}});
        }
        if (!message.damage.empty()) {
            problem(path, Problem::Kind::Error,
                    {kReading, QT_TRANSLATE_NOOP("Reading", "%1 is damaged: %2"), {which, message.damage}});
            return;
        }
        std::uint64_t given = 0;
        int number = 0;
        for (mail::FormAttachment &attachment : message.attachments) {
            // Counts rejected attachments as well, so the number in a message is the attachment's
            // position in the mail.
            ++number;
            phrase::Phrase part(kReading, QT_TRANSLATE_NOOP("Reading", "%1, form attachment %2"),
                                {which, std::to_string(number)});
            if (!attachment.fileName.empty())
                part = phrase::Phrase(kReading, "%1 (%2)", {part, attachment.fileName});
            // Tested before the decoding fault, so an attachment that decoded to nothing gets one
            // note and no warning besides.
            if (phrase::Phrase why = notAForm(attachment.data); !why.empty()) {
                problem(path, Problem::Kind::Note, {kReading, "%1: %2", {part, why}});
                continue;
            }
            if (!attachment.fault.empty()) {
                ++m_counts.warnings;
                problem(path, Problem::Kind::Warning,
                        {kReading,
                         QT_TRANSLATE_NOOP("Reading", "%1: %2; decoded as far as it goes"),
                         {part, attachment.fault}});
            }
            table::Submission submission;
            submission.file = path;
            submission.message = message.number;
            submission.date = message.date;
            submission.dateOrigin = dateOrigin(message.dateOrigin);
            submission.from = shownSender(message);
            submission.subject = message.subject;
            // Moved only now, as the name was still needed for the messages above.
            submission.attachment = std::move(attachment.fileName);
            submission.charset = std::move(attachment.charset);
            submission.formData = std::move(attachment.data);
            give(std::move(submission));
            ++given;
        }
        // A mail whose attachments were all rejected counts as without form too, but gets no
        // further note, since each rejection has been reported already.
        if (given == 0) {
            ++m_counts.withoutForm;
            if (message.attachments.empty())
                problem(path, Problem::Kind::Note,
                        {kReading, QT_TRANSLATE_NOOP("Reading", "%1 has no form attachment"), {which}});
        }
    }

    void give(table::Submission &&submission)
    {
        ++m_counts.submissions;
        ++m_progress.submissions;
        m_listener.submission(std::move(submission));
    }

    ReadListener &m_listener;
    const ReadOptions &m_options;
    SourceCounts m_counts;
    Progress m_progress;
    std::uint64_t m_totalMails = 0;
    Buffer m_buffer;
};

} // namespace

// False means cancelled and nothing else; files that could not be read are known from the listener
// alone. The path being read when the run is cancelled gets no sourceRead() call.
bool readSources(const std::vector<std::string> &paths, ReadListener &listener, const ReadOptions &options)
{
    Reader reader(listener, options);
    try {
        for (const std::string &path : paths)
            reader.readPath(path);
    } catch (const Cancelled &) {
        return false;
    }
    return true;
}

bool holdsMail(const std::string &path)
{
    const OpenFile file(path);
    // A pipe on standard input is turned away before any byte is taken from it, so a later
    // readSources() still finds it whole.
    if (!file.error().empty() || !file.regular())
        return false;
    Buffer head;
    std::uint64_t read = 0;
    if (head.fill(file.fd(), kHeadBytes, read) == Buffer::Fill::Failed)
        return false;
    return mail::recognise(head.view()) != mail::Content::FormData;
}

} // namespace submissions
