#include "SubmissionRows.h"

#include "CodePage.h"

#include <charconv>
#include <chrono>
#include <iterator>

namespace submissionset {
namespace {

// Rows of text below this size are shrunk to fit once made.
constexpr std::size_t kShrinkBelow = 1024 * 1024;

bool readNumber(std::string_view text, std::size_t at, std::size_t digits, int &value)
{
    const char *first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + digits, value);
    return error == std::errc() && end == first + digits;
}

} // namespace

bool parseUtcDate(std::string_view text, std::int64_t &seconds)
{
    // 2026-12-15T09:11:12Z
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':'
        || text[19] != 'Z')
        return false;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!readNumber(text, 0, 4, year) || !readNumber(text, 5, 2, month) || !readNumber(text, 8, 2, day)
        || !readNumber(text, 11, 2, hour) || !readNumber(text, 14, 2, minute) || !readNumber(text, 17, 2, second))
        return false;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                           std::chrono::day(unsigned(day))};
    if (!date.ok() || hour > 23 || minute > 59 || second > 60)
        return false;
    seconds = std::chrono::sys_days(date).time_since_epoch().count() * 86400LL + hour * 3600LL + minute * 60LL + second;
    return true;
}

std::uint32_t RowBuilder::fileIndex(const std::string &file)
{
    // The rows of one file come one after another, so only a change of file
    // adds one.
    if (m_fileCount == 0 || file != m_lastFile) {
        m_lastFile = file;
        m_lastFileIndex = m_fileCount++;
        m_batch.files.push_back(codepage::toUtf8(file));
    }
    return m_lastFileIndex;
}

std::uint32_t RowBuilder::columnOf(const std::string &name)
{
    const auto [place, isNew] = m_columns.try_emplace(name, std::uint32_t(FixedColumns + m_columns.size()));
    if (isNew) {
        m_batch.names.push_back(name);
        m_cellOfColumn.emplace_back(~std::uint64_t(0), 0);
    }
    return place->second;
}

void RowBuilder::add(Incoming &&incoming)
{
    table::Submission &submission = incoming.submission;
    Row row;
    row.file = fileIndex(submission.file);
    row.message = incoming.inMbox ? submission.message : 0;
    // A mail's file was written when the mail program last changed it, which
    // says nothing about when the mail came.
    if (!parseUtcDate(submission.date, row.received))
        row.received = submission.message > 0 ? kNoTime : incoming.fileTime;

    const auto addCell = [&row](std::uint32_t column, std::string_view text) {
        if (text.empty())
            return;
        row.cells.push_back({column, std::uint32_t(row.text.size()), std::uint32_t(text.size())});
        row.text.append(text);
    };
    addCell(From, codepage::toUtf8(submission.from));
    addCell(Subject, codepage::toUtf8(submission.subject));

    // The cells and the raw form data take at most twice the form data
    // (unless repeated names are interleaved and their cells move): reserved
    // at once, the text is not copied as it grows. Of a large row only the
    // pages written to cost memory.
    row.text.reserve(row.text.size() + 2 * submission.formData.size());
    table::forEachField(submission.formData, [&](table::Field &&field) {
        const std::uint32_t column = columnOf(field.name);
        // The row's cell in this column, marked with the row's number so
        // that the marks need no clearing between rows.
        auto &[markedRow, cell] = m_cellOfColumn[column - FixedColumns];
        if (markedRow != m_rowsMade) {
            markedRow = m_rowsMade;
            cell = std::uint32_t(row.cells.size());
            row.cells.push_back({column, std::uint32_t(row.text.size()), std::uint32_t(field.value.size())});
            row.text.append(field.value);
            return;
        }
        // A repeated name: its values are joined by a line feed. The cell is
        // moved to the end of the text, where it can grow.
        Row::Cell &joined = row.cells[cell];
        if (joined.begin + joined.size != row.text.size()) {
            const std::string earlier(row.cellText(joined));
            joined.begin = std::uint32_t(row.text.size());
            row.text.append(earlier);
        }
        row.text.push_back('\n');
        row.text.append(field.value);
        joined.size = std::uint32_t(row.text.size() - joined.begin);
    });
    row.rawBegin = std::uint32_t(row.text.size());
    row.text.append(submission.formData);
    // A small row gives back what was reserved; a large one would only be
    // copied whole for it, and its unwritten pages cost nothing.
    if (row.text.size() < kShrinkBelow)
        row.text.shrink_to_fit();
    ++m_rowsMade;
    m_batch.rows.push_back(std::move(row));
}

Batch RowBuilder::take() { return std::exchange(m_batch, {}); }

void SubmissionRows::append(Batch &&batch)
{
    m_files.insert(m_files.end(), std::make_move_iterator(batch.files.begin()),
                   std::make_move_iterator(batch.files.end()));
    m_names.insert(m_names.end(), std::make_move_iterator(batch.names.begin()),
                   std::make_move_iterator(batch.names.end()));
    if (m_rows.empty())
        m_rows = std::move(batch.rows);
    else
        m_rows.insert(m_rows.end(), std::make_move_iterator(batch.rows.begin()),
                      std::make_move_iterator(batch.rows.end()));
}

void SubmissionRows::clear()
{
    m_files.clear();
    m_names.clear();
    m_rows.clear();
}

std::string_view SubmissionRows::columnName(std::size_t column) const
{
    static constexpr std::string_view kFixed[] = {"received", "from", "subject", "source"};
    return column < FixedColumns ? kFixed[column] : std::string_view(m_names[column - FixedColumns]);
}

std::string_view SubmissionRows::cell(std::size_t row, std::size_t column) const
{
    const Row &r = m_rows[row];
    for (const Row::Cell &cell : r.cells) {
        if (cell.column == column)
            return r.cellText(cell);
    }
    return {};
}

std::string SubmissionRows::source(std::size_t row) const
{
    const Row &r = m_rows[row];
    std::string text = m_files[r.file];
    if (r.message > 0)
        text += " #" + std::to_string(r.message);
    return text;
}

} // namespace submissionset
