#include "SubmissionRows.h"

#include "CodePage.h"

#include <iterator>
#include <utility>

namespace submissionset {
namespace {

// Rows of text below this size are shrunk to fit once made.
constexpr std::size_t kShrinkBelow = 1024 * 1024;

constexpr std::string_view kFixedNames[] = {"file",    "message",    "date",     "from",
                                            "subject", "attachment", "encoding", "date_origin"};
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

namespace {

void addCell(Row &row, std::uint32_t column, std::string_view text)
{
    if (text.empty())
        return;
    row.cells.push_back({column, std::uint32_t(row.text.size()), std::uint32_t(text.size())});
    row.text.append(text);
}

// Reads the fields of `formData` in `encoding` into `row` after its source
// cells, each in the column `columnOf` gives its name, then the raw form
// data when `keepFormData`.
template <class ColumnOf>
void addFields(Row &row, std::string_view formData, charset::Encoding encoding, bool keepFormData, ColumnOf columnOf)
{
    row.encoding = encoding;
    addCell(row, Encoding, charset::info(encoding).name);
    // The cells and the raw form data take at most twice the form data:
    // reserved at once, the text is not copied as it grows. Of a large row
    // only the pages written to cost memory. (A legacy encoding's letters
    // may take more bytes in UTF-8 than their escapes: then it grows.)
    row.text.reserve(row.text.size() + (keepFormData ? 2 : 1) * formData.size());
    table::forEachField(formData, encoding, [&](table::Field &&field) {
        const std::uint32_t column = columnOf(std::move(field.name));
        row.cells.push_back({column, std::uint32_t(row.text.size()), std::uint32_t(field.value.size())});
        row.text.append(field.value);
    });
    row.rawBegin = std::uint32_t(row.text.size());
    if (keepFormData)
        row.text.append(formData);
    // A small row gives back what was reserved; a large one would only be
    // copied whole for it, and its unwritten pages cost nothing.
    if (row.text.size() < kShrinkBelow)
        row.text.shrink_to_fit();
    row.cells.shrink_to_fit();
}

} // namespace

void RowBuilder::add(const table::Submission &submission)
{
    Row row;
    row.file = fileIndex(submission.file);
    row.message = submission.message;
    addCell(row, Date, submission.date);
    addCell(row, From, codepage::toUtf8(submission.from));
    addCell(row, Subject, codepage::toUtf8(submission.subject));
    addCell(row, Attachment, codepage::toUtf8(submission.attachment));
    addCell(row, DateOrigin, submission.dateOrigin);
    const charset::Encoding encoding = m_forced ? *m_forced
                                                : table::decideEncoding(submission.formData, submission.charset);
    addFields(row, submission.formData, encoding, m_keepFormData,
              [this](std::string &&name) { return columnOf(std::move(name)); });
    ++m_rowsMade;
    m_batch.rows.push_back(std::move(row));
}

Batch RowBuilder::take() { return std::exchange(m_batch, {}); }

std::size_t SubmissionRows::newColumns(const Batch &batch) const
{
    if (!m_names)
        return batch.columns.size();
    std::size_t count = 0;
    std::unordered_map<std::string_view, std::uint32_t> added;
    for (const FieldColumn &column : batch.columns) {
        const auto known = m_names->find(column.name);
        const std::size_t have = (known == m_names->end() ? 0 : known->second.size()) + added[column.name];
        if (column.occurrence > have) {
            ++added[column.name];
            ++count;
        }
    }
    return count;
}

void SubmissionRows::append(Batch &&batch, bool withRows)
{
    m_files.insert(m_files.end(), std::make_move_iterator(batch.files.begin()),
                   std::make_move_iterator(batch.files.end()));
    if (m_names) {
        // Columns of the table's own came between: the builder's columns
        // are found by their names, or added, and the rows follow.
        for (FieldColumn &column : batch.columns) {
            std::vector<std::uint32_t> &columns = (*m_names)[column.name];
            if (column.occurrence > columns.size()) {
                columns.push_back(std::uint32_t(columnCount()));
                m_columns.push_back(std::move(column));
            }
            m_builderColumns.push_back(columns[column.occurrence - 1]);
        }
        for (Row &row : batch.rows) {
            for (Row::Cell &cell : row.cells) {
                if (cell.column >= FixedColumns)
                    cell.column = m_builderColumns[cell.column - FixedColumns];
            }
        }
    } else {
        m_columns.insert(m_columns.end(), std::make_move_iterator(batch.columns.begin()),
                         std::make_move_iterator(batch.columns.end()));
    }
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
    m_names.reset();
    m_builderColumns.clear();
}

void SubmissionRows::indexNames() const
{
    if (m_names)
        return;
    // Until now every field column came from a builder, in its numbering.
    m_names.emplace();
    for (std::size_t at = 0; at < m_columns.size(); ++at) {
        (*m_names)[m_columns[at].name].push_back(std::uint32_t(FixedColumns + at));
        m_builderColumns.push_back(std::uint32_t(FixedColumns + at));
    }
}

Batch SubmissionRows::redecode(std::size_t index, charset::Encoding encoding) const
{
    indexNames();
    const Row &old = m_rows[index];
    Batch batch;
    Row row;
    row.file = old.file;
    row.message = old.message;
    for (const Row::Cell &cell : old.cells) {
        if (cell.column < FixedColumns && cell.column != Encoding)
            addCell(row, cell.column, old.cellText(cell));
    }
    // Each name's occurrences in this row, and the columns this row adds.
    std::unordered_map<std::string, std::uint32_t> seen;
    std::unordered_map<std::string, std::vector<std::uint32_t>> added;
    addFields(row, old.formData(), encoding, true, [&](std::string &&name) {
        const std::uint32_t occurrence = ++seen[name];
        const auto known = m_names->find(name);
        const std::size_t have = known == m_names->end() ? 0 : known->second.size();
        if (occurrence <= have)
            return known->second[occurrence - 1];
        std::vector<std::uint32_t> &mine = added[name];
        if (occurrence - have > mine.size()) {
            mine.push_back(std::uint32_t(columnCount() + batch.columns.size()));
            batch.columns.push_back({name, occurrence});
        }
        return mine[occurrence - have - 1];
    });
    batch.rows.push_back(std::move(row));
    return batch;
}

void SubmissionRows::replaceRow(std::size_t index, Batch &&redecoded)
{
    indexNames();
    for (FieldColumn &column : redecoded.columns) {
        (*m_names)[column.name].push_back(std::uint32_t(columnCount()));
        m_columns.push_back(std::move(column));
    }
    m_rows[index] = std::move(redecoded.rows.front());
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
