#include "SubmissionRows.h"

#include "CodePage.h"

#include <iterator>
#include <utility>

namespace submissionset {
namespace {

// Rows of text below this size are shrunk to fit once made.
constexpr std::size_t kShrinkBelow = 1024 * 1024;

constexpr std::string_view kFixedNames[] = {"file", "message", "date", "from", "subject", "attachment"};
static_assert(std::size(kFixedNames) == FixedColumns);

} // namespace

std::string_view fixedColumnName(std::size_t column) { return kFixedNames[column]; }

std::string fieldColumnName(std::string_view name, std::uint32_t occurrence)
{
    std::string column = "field";
    if (occurrence > 1)
        column += "[" + std::to_string(occurrence) + "]";
    column += ':';
    column += name;
    return column;
}

std::string displayName(std::string_view bytes)
{
    if (codepage::isValidUtf8(bytes))
        return std::string(bytes);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (std::size_t at = 0; at < bytes.size();) {
        const unsigned char lead = static_cast<unsigned char>(bytes[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length > 0 && at + length <= bytes.size() && codepage::isValidUtf8(bytes.substr(at, length))) {
            shown.append(bytes.substr(at, length));
            at += length;
        } else {
            shown += "\\x";
            shown.push_back(kHex[lead >> 4]);
            shown.push_back(kHex[lead & 0xF]);
            ++at;
        }
    }
    return shown;
}

std::string_view Row::cell(std::size_t column) const
{
    for (const Cell &cell : cells) {
        if (cell.column == column)
            return cellText(cell);
    }
    return {};
}

std::uint32_t RowBuilder::fileIndex(const std::string &file)
{
    // The rows of one file come one after another, so only a change of file
    // adds one.
    if (m_fileCount == 0 || file != m_lastFile) {
        m_lastFile = file;
        m_lastFileIndex = m_fileCount++;
        m_batch.files.push_back(displayName(file));
    }
    return m_lastFileIndex;
}

std::uint32_t RowBuilder::columnOf(std::string &&name)
{
    auto place = m_names.find(name);
    if (place == m_names.end())
        place = m_names.emplace(std::move(name), Name()).first;
    Name &entry = place->second;
    // Marked with the row's number, so that the counts need no clearing
    // between rows.
    if (entry.markedRow != m_rowsMade) {
        entry.markedRow = m_rowsMade;
        entry.seen = 0;
    }
    if (++entry.seen > entry.columns.size()) {
        entry.columns.push_back(m_columnCount++);
        m_batch.columns.push_back({place->first, entry.seen});
    }
    return entry.columns[entry.seen - 1];
}

void RowBuilder::add(const table::Submission &submission)
{
    Row row;
    row.file = fileIndex(submission.file);
    row.message = submission.message;

    const auto addCell = [&row](std::uint32_t column, std::string_view text) {
        if (text.empty())
            return;
        row.cells.push_back({column, std::uint32_t(row.text.size()), std::uint32_t(text.size())});
        row.text.append(text);
    };
    addCell(Date, submission.date);
    addCell(From, codepage::toUtf8(submission.from));
    addCell(Subject, codepage::toUtf8(submission.subject));
    addCell(Attachment, codepage::toUtf8(submission.attachment));

    // The cells and the raw form data take at most twice the form data:
    // reserved at once, the text is not copied as it grows. Of a large row
    // only the pages written to cost memory.
    row.text.reserve(row.text.size() + (m_keepFormData ? 2 : 1) * submission.formData.size());
    table::forEachField(submission.formData, [&](table::Field &&field) {
        const std::uint32_t column = columnOf(std::move(field.name));
        row.cells.push_back({column, std::uint32_t(row.text.size()), std::uint32_t(field.value.size())});
        row.text.append(field.value);
    });
    row.rawBegin = std::uint32_t(row.text.size());
    if (m_keepFormData)
        row.text.append(submission.formData);
    // A small row gives back what was reserved; a large one would only be
    // copied whole for it, and its unwritten pages cost nothing.
    if (row.text.size() < kShrinkBelow)
        row.text.shrink_to_fit();
    row.cells.shrink_to_fit();
    ++m_rowsMade;
    m_batch.rows.push_back(std::move(row));
}

Batch RowBuilder::take() { return std::exchange(m_batch, {}); }

void SubmissionRows::append(Batch &&batch, bool withRows)
{
    m_files.insert(m_files.end(), std::make_move_iterator(batch.files.begin()),
                   std::make_move_iterator(batch.files.end()));
    m_columns.insert(m_columns.end(), std::make_move_iterator(batch.columns.begin()),
                     std::make_move_iterator(batch.columns.end()));
    if (!withRows)
        return;
    if (m_rows.empty())
        m_rows = std::move(batch.rows);
    else
        m_rows.insert(m_rows.end(), std::make_move_iterator(batch.rows.begin()),
                      std::make_move_iterator(batch.rows.end()));
}

void SubmissionRows::clear()
{
    m_files.clear();
    m_columns.clear();
    m_rows.clear();
}

std::string SubmissionRows::columnName(std::size_t column) const
{
    if (column < FixedColumns)
        return std::string(fixedColumnName(column));
    const FieldColumn &field = m_columns[column - FixedColumns];
    return fieldColumnName(field.name, field.occurrence);
}

std::string SubmissionRows::cellText(const Row &row, std::size_t column) const
{
    if (column == File)
        return m_files[row.file];
    if (column == Message)
        return row.message > 0 ? std::to_string(row.message) : std::string();
    return std::string(row.cell(column));
}

} // namespace submissionset
