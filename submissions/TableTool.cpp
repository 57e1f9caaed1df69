/*
 * Runs the command-line conversion: readSources reads the files and calls a ToolRun back with
 * submissions, problems, counts and progress. JSON Lines rows are written as they arrive. CSV and
 * the workbook need every column before their header, so their rows wait in a temporary file and
 * are replayed by finish() after the last source. Failures along the way are mostly kept as flags,
 * which stop the reading through cancelled() and decide the exit status at the end. Messages and
 * the progress line share one error stream, so the line is cleared before a message is printed.
 */
#include "TableTool.h"

#include "MailLimits.h"
#include "SourceReader.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace submissionset {
namespace {

// The tool's messages are in the catalogue's context of the tool.
constexpr const char *kTool = "formwren-decode";

phrase::Phrase temporaryFile() { return {kTool, QT_TRANSLATE_NOOP("formwren-decode", "a temporary file")}; }

// Rows kept in an unnamed temporary file until the table is written: each
// as its file, message, text and cells, the raw form data left out.
class RowSpill
{
public:
    RowSpill()
        : m_file(std::tmpfile())
    {
        if (!m_file)
            throw ExportError({kTool, "%1: %2", {temporaryFile(), std::string(std::strerror(errno))}});
    }
    ~RowSpill() { std::fclose(m_file); }
    RowSpill(const RowSpill &) = delete;
    RowSpill &operator=(const RowSpill &) = delete;

    bool write(const Row &row)
    {
        // Numbers and cells are written as they lie in memory. That is enough because the same
        // process reads them back; it also means that Row::Cell must stay a plain value without
        // pointers to memory of its own.
        const std::uint32_t head[4] = {row.file, std::uint32_t(row.message), std::uint32_t(row.rawBegin),
                                       std::uint32_t(row.cells.size())};
        // fwrite returns 0 for an item of size 0, which would look like a failure here, so an
        // empty text is skipped and not written. read() makes the same test.
        return std::fwrite(head, sizeof head, 1, m_file) == 1
            && (row.rawBegin == 0 || std::fwrite(row.text.data(), row.rawBegin, 1, m_file) == 1)
            && (row.cells.empty()
                || std::fwrite(row.cells.data(), sizeof(Row::Cell), row.cells.size(), m_file) == row.cells.size());
    }
    // Goes back to the first row for reading.
    bool rewind() { return std::fflush(m_file) == 0 && std::fseek(m_file, 0, SEEK_SET) == 0; }
    // The next row into `row`; false at the end.
    bool read(Row &row)
    {
        std::uint32_t head[4];
        // False stands for a failed read as well as for the end, so the caller has to ask failed()
        // after its loop.
        if (std::fread(head, sizeof head, 1, m_file) != 1)
            return false;
        row.file = head[0];
        row.message = std::int32_t(head[1]);
        row.rawBegin = head[2];
        // The text comes back only as far as rawBegin, so a row that was read has no raw form
        // data. Resizing lets one Row serve for the whole replay.
        row.text.resize(head[2]);
        row.cells.resize(head[3]);
        return (head[2] == 0 || std::fread(row.text.data(), head[2], 1, m_file) == 1)
            && (head[3] == 0 || std::fread(row.cells.data(), sizeof(Row::Cell), head[3], m_file) == head[3]);
    }
    bool failed() const { return std::ferror(m_file) != 0; }

private:
    std::FILE *m_file;
};

phrase::Phrase mails(std::uint64_t count)
{
    return phrase::Phrase::count(kTool, QT_TRANSLATE_N_NOOP("formwren-decode", "%n mails"), "%n mail", count);
}

phrase::Phrase submissionsCount(std::uint64_t count)
{
    return phrase::Phrase::count(kTool, QT_TRANSLATE_N_NOOP("formwren-decode", "%n submissions"), "%n submission",
                                 count);
}

class ToolRun : public submissions::ReadListener
{
public:
    ToolRun(ExportFormat format, std::FILE *out, std::FILE *err, std::string_view program,
            std::optional<charset::Encoding> forced, const phrase::Translator &language)
        : m_format(format)
        , m_err(err)
        , m_program(program)
        , m_language(language)
        , m_terminal(::isatty(::fileno(err)) == 1)
        , m_builder(false, forced)
    {
        // After the first failed write the rest of the text is dropped, so the output ends where
        // the failure came. errno is saved at once because later calls may change it before
        // finish() reports it. The lambda holds `this`, so a ToolRun must stay where it was made.
        const auto sink = [this, out](std::string_view text) {
            if (!m_writeFailed && std::fwrite(text.data(), 1, text.size(), out) != text.size()) {
                m_writeFailed = true;
                m_writeError = errno;
            }
        };
        // JSON Lines has its output from the start. Otherwise m_output stays null while the
        // sources are read, which is how submission() knows to send its rows to the spill.
        if (format == ExportFormat::JsonLines) {
            m_output = makeOutput(format, sink);
            m_output->header(m_table);
        } else {
            if (format != ExportFormat::Xlsx)
                m_sink = sink;
            m_spill = std::make_unique<RowSpill>();
        }
    }

    void submission(table::Submission &&submission) override
    {
        m_builder.add(submission);
        Batch batch = m_builder.take();
        // The table has to take the batch before a row is written, since the outputs look up file
        // and field names in it. The loop below still reads batch.rows, so append, called with
        // false, must leave them in place.
        m_table.append(std::move(batch), false);
        for (const Row &row : batch.rows) {
            if (m_output)
                m_output->row(m_table, row);
            else {
                if (m_format == ExportFormat::Xlsx)
                    m_widths.widen(m_table, row);
                // The test on the left skips the write once one has failed, so no row is added
                // after a broken one.
                m_spillFailed = m_spillFailed || !m_spill->write(row);
            }
        }
        ++m_submissions;
    }

    void problem(submissions::Problem &&problem) override
    {
        const char *prefix = problem.kind == submissions::Problem::Kind::Warning ? "warning: " : "";
        say(shownFile(problem.file), {kTool, "%1%2", {prefix, problem.text}});
        // The flags are only ever set, so one bad file decides the exit status however many sound
        // ones follow. A note sets neither.
        m_failed = m_failed || problem.kind == submissions::Problem::Kind::Error;
        m_warned = m_warned || problem.kind == submissions::Problem::Kind::Warning;
    }

    void sourceRead(const submissions::SourceCounts &counts) override
    {
        // The mails' count belongs to the sentence, whose words after "from"
        // take their form from it in many languages.
        phrase::Phrase text = phrase::Phrase::count(
            kTool, QT_TRANSLATE_N_NOOP("formwren-decode", "%1 from %n mails; %2 without a form, %3 refused"),
            "%1 from %n mail; %2 without a form, %3 refused", counts.mails,
            {submissionsCount(counts.submissions), phrase::Phrase::number(counts.withoutForm),
             phrase::Phrase::number(counts.refused)});
        if (counts.passedOver > 0)
            text = phrase::Phrase::count(kTool,
                                         QT_TRANSLATE_N_NOOP("formwren-decode", "%1, %n other files passed over"),
                                         "%1, %n other file passed over", counts.passedOver, {text});
        say(shownFile(counts.source), text);
    }

    void progress(const submissions::Progress &progress) override
    {
        if (!m_terminal)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (now - m_lastProgress < std::chrono::milliseconds(250))
            return;
        m_lastProgress = now;
        phrase::Phrase text(kTool, QT_TRANSLATE_NOOP("formwren-decode", "%1, %2"),
                            {mails(progress.mails), submissionsCount(progress.submissions)});
        if (progress.bytesTotal > 0)
            text = phrase::Phrase(
                kTool, QT_TRANSLATE_NOOP("formwren-decode", "%1; %2: %3% of %4 MiB"),
                {text, shownFile(progress.file),
                 std::to_string(progress.bytesRead * 100 / std::max<std::uint64_t>(progress.bytesTotal, 1)),
                 phrase::Phrase::number(progress.bytesTotal >> 20)});
        const std::string line =
            phrase::Phrase(kTool, QT_TRANSLATE_NOOP("formwren-decode", "reading: %1"), {text}).in(m_language);
        // The carriage return and the escape sequence go back to the line's start and erase it, so
        // each report replaces the one before. There is no newline, which is why clearProgress()
        // must run before other text.
        std::fprintf(m_err, "\r\033[K%.*s: %s", int(m_program.size()), m_program.data(), line.c_str());
        std::fflush(m_err);
        m_progressShown = true;
    }

    // Tells the reader to stop once the table can no longer be written whole.
    bool cancelled() override { return m_writeFailed || m_spillFailed; }

    // Writes the table once every file is read; returns the exit status.
    int finish(const std::string &workbook)
    {
        clearProgress();
        if (m_submissions == 0) {
            say("", {kTool, QT_TRANSLATE_NOOP("formwren-decode", "no form submission was found")});
            m_failed = true;
            // An xlsx run without submissions ends before writeSpilled, so a workbook already at
            // that path is left as it is. CSV goes on and still gets its header line.
            if (m_format == ExportFormat::Xlsx)
                return 1;
        }
        if (m_spill && !m_spillFailed && !writeSpilled(workbook))
            return 1;
        // For JSON Lines this passes on the last buffer, and that write may be the one that fails,
        // so m_writeFailed is tested again below.
        if (m_output && !m_writeFailed)
            m_output->finish();
        if (m_spillFailed) {
            say(temporaryFile(), std::strerror(errno));
            return 1;
        }
        if (m_writeFailed) {
            say(standardOutput(), std::strerror(m_writeError));
            return 1;
        }
        // An error outranks a warning: with both the status is 1, with warnings alone 3.
        return m_failed ? 1 : m_warned ? submissions::kStatusWarnings : 0;
    }

private:
    void clearProgress()
    {
        if (m_progressShown)
            std::fputs("\r\033[K", m_err);
        m_progressShown = false;
    }

    // Says "program: what: text" (or "program: text"), in the user's
    // language but for the program's name and the file names.
    void say(const phrase::Phrase &what, const phrase::Phrase &text)
    {
        clearProgress();
        const std::string where = what.in(m_language);
        const std::string said = text.in(m_language);
        if (where.empty())
            std::fprintf(m_err, "%.*s: %s\n", int(m_program.size()), m_program.data(), said.c_str());
        else
            std::fprintf(m_err, "%.*s: %s: %s\n", int(m_program.size()), m_program.data(), where.c_str(), said.c_str());
    }

    bool writeSpilled(const std::string &workbook)
    {
        std::string temporary;
        try {
            if (m_format == ExportFormat::Xlsx) {
                // Made beside the workbook and renamed over it once whole.
                temporary = workbook + ".XXXXXX";
                const int fd = ::mkstemp(temporary.data());
                if (fd < 0) {
                    say(workbook, std::strerror(errno));
                    return false;
                }
                // mkstemp makes the file readable by its owner only, so it is given the mode a
                // newly created file would have: with a umask of 022, 0644. The umask can be read
                // only by setting it, hence the two calls.
                const mode_t mask = ::umask(0);
                ::umask(mask);
                ::fchmod(fd, 0666 & ~mask);
                ::close(fd);
                m_output = makeOutput(m_format, {}, temporary, m_widths.of(m_table));
            } else {
                m_output = makeOutput(m_format, m_sink);
            }
            m_output->header(m_table);
            if (!m_spill->rewind()) {
                m_spillFailed = true;
                return true;
            }
            Row row;
            while (!m_writeFailed && m_spill->read(row))
                m_output->row(m_table, row);
            // The loop ends in the same way at the last row and at a read error; only here is the
            // error noticed.
            m_spillFailed = m_spill->failed();
            m_output->finish();
            // finish() looks at m_output again after this method returns; the reset keeps it from
            // finishing the same output twice.
            m_output.reset();
            // The temporary name lies in the workbook's own folder, so the rename replaces an
            // older workbook in one step.
            if (!temporary.empty() && ::rename(temporary.c_str(), workbook.c_str()) != 0) {
                say(workbook, std::strerror(errno));
                ::unlink(temporary.c_str());
                return false;
            }
        } catch (const ExportError &error) {
            say(workbook, error.reason());
            if (!temporary.empty())
                ::unlink(temporary.c_str());
            return false;
        }
        return true;
    }

    ExportFormat m_format;
    std::FILE *m_err;
    // Neither the program's name nor the translator below is owned; both must outlive the run.
    std::string_view m_program;
    const phrase::Translator &m_language;
    bool m_terminal;
    RowBuilder m_builder;
    SubmissionRows m_table;
    std::unique_ptr<TableOutput> m_output;
    TableOutput::Sink m_sink;
    std::unique_ptr<RowSpill> m_spill;
    ColumnWidths m_widths;
    std::uint64_t m_submissions = 0;
    bool m_failed = false;
    bool m_warned = false;
    bool m_writeFailed = false;
    int m_writeError = 0;
    bool m_spillFailed = false;
    bool m_progressShown = false;
    std::chrono::steady_clock::time_point m_lastProgress{};
};

} // namespace

phrase::Phrase shownFile(const std::string &path)
{
    if (path == "-")
        return {kTool, QT_TRANSLATE_NOOP("formwren-decode", "standard input")};
    return path;
}

phrase::Phrase standardOutput() { return {kTool, QT_TRANSLATE_NOOP("formwren-decode", "standard output")}; }

int writeTable(const std::vector<std::string> &paths, ExportFormat format, const std::string &workbook, std::FILE *out,
               std::FILE *err, std::string_view program, std::optional<charset::Encoding> forced,
               const phrase::Translator &language)
{
    try {
        ToolRun run(format, out, err, program, forced, language);
        submissions::readSources(paths, run);
        const int status = run.finish(workbook);
        // fwrite may only have filled the stream's buffer, so a full disk can show first at this
        // flush, which then overrides the status. A workbook does not go through `out`.
        if (format != ExportFormat::Xlsx && std::fflush(out) != 0) {
            std::fprintf(err, "%.*s: %s: %s\n", int(program.size()), program.data(),
                         standardOutput().in(language).c_str(), std::strerror(errno));
            return 1;
        }
        return status;
    } catch (const ExportError &error) {
        // Catches what is thrown outside writeSpilled, such as a spill file that could not be made
        // in the constructor.
        std::fprintf(err, "%.*s: %s\n", int(program.size()), program.data(), error.reason().in(language).c_str());
        return 1;
    }
}

} // namespace submissionset
