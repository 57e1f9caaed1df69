/*
 * Turns the submissions of the given paths into one workbook file. writeWorkbook expands the
 * paths, reads every file through a RowBuilder, prints the problems met on the way, then renders
 * the rows in memory and hands the bytes to replaceFile. A file that fails to read changes the
 * exit status but does not stop the workbook from being written.
 */
#include "WorkbookTool.h"

#include "SubmissionSet.h"
#include "TableExport.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace submissionset {

std::string replaceFile(const std::string &path, std::string_view bytes)
{
    // Made in the same folder as `path`, so that the rename stays within one file system and swaps
    // the file in one step.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return std::strerror(errno);
    std::string reason;
    // A write may take only part: if 4 of 10 bytes go out, the next round starts at offset 4 with
    // 6 left. An interrupted write (EINTR) is simply tried again.
    for (std::size_t written = 0; written < bytes.size() && reason.empty();) {
        const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (put < 0 && errno != EINTR)
            reason = std::strerror(errno);
        else if (put > 0)
            written += std::size_t(put);
    }
    // Readable as a file the user made: mkstemp gives 0600.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a mask of 022 the file gets 0644.
    if (reason.empty() && ::fchmod(fd, 0666 & ~mask) != 0)
        reason = std::strerror(errno);
    // Flushed before the rename, so that a crash cannot leave `path` naming a file whose contents
    // never reached the disk.
    if (reason.empty() && ::fsync(fd) != 0)
        reason = std::strerror(errno);
    if (::close(fd) != 0 && reason.empty())
        reason = std::strerror(errno);
    if (reason.empty() && ::rename(temporary.c_str(), path.c_str()) != 0)
        reason = std::strerror(errno);
    // After any failure `path` still holds its old contents; only the temporary file goes.
    if (!reason.empty())
        ::unlink(temporary.c_str());
    return reason;
}

int writeWorkbook(const std::string &workbook, const std::vector<std::string> &paths, std::FILE *err,
                  std::string_view program)
{
    const auto say = [&](const std::string &what, const std::string &text) {
        std::fprintf(err, "%.*s: %s: %s\n", int(program.size()), program.data(), what.c_str(), text.c_str());
    };
    // Shared by expandPaths and readFiles, so the loop below reports the problems of both.
    std::vector<FileProblem> problems;
    const std::vector<std::string> files = expandPaths(paths, problems);
    RowBuilder builder;
    const std::atomic<bool> never{false};
    readFiles(
        files, [&builder](Incoming &&incoming) { builder.add(std::move(incoming)); }, [](const Progress &) {}, never,
        problems);
    SubmissionRows rows;
    rows.append(builder.take());

    // The same exit status as the other tables: 1 for a file not read,
    // else the status of warnings only when some cells were decoded from
    // damaged text.
    bool failed = false;
    bool warned = false;
    for (const FileProblem &problem : problems) {
        const bool warning = problem.problem.kind == submissions::Problem::Kind::Warning;
        say(problem.file, (warning ? "warning: " : "") + problem.problem.text);
        failed = failed || problem.problem.kind == submissions::Problem::Kind::Error;
        warned = warned || warning;
    }
    // An error outranks warnings: one unread file among several damaged ones gives 1.
    const int status = failed ? 1 : warned ? submissions::kStatusWarnings : 0;
    try {
        const std::string bytes = exportRows(rows, allRows(rows), ExportFormat::Xlsx);
        if (const std::string reason = replaceFile(workbook, bytes); !reason.empty()) {
            say(workbook, reason);
            return 1;
        }
    } catch (const ExportError &error) {
        say(workbook, error.what());
        return 1;
    }
    return status;
}

} // namespace submissionset
