#pragma once

// The one schema of every submission table (CSV, JSON Lines, the workbook,
// the Submissions window, its copy and its exports), and its rows, kept
// compactly.
//
// The columns: first those that say where a submission comes from (file,
// message, date, from, subject, attachment, encoding, date_origin; see
// README.md, "Tables"), then one column per form field, in the order the
// fields first appear. A field column's name is "field:" and the field's
// name, or "field[N]:" and the name for the Nth field of that name in one
// submission (N from 2), so no field column can take the name of another
// column, whatever a form calls its fields. New source columns may follow
// attachment; field columns keep their names.
//
// Each row keeps its cells' text and the raw form data in one string, so
// that the table costs about twice its form data, never a copy of the mails
// around it. Its cells are in the order of the submission: date, from,
// subject, attachment, encoding and date_origin (when not empty), then the
// fields in the form's order. Rows are made by a RowBuilder, which may run
// on another thread, and handed over in batches.
//
// A row keeps the encoding its fields were read in. A table whose rows keep
// their raw form data can read a row again in another encoding (redecode,
// then replaceRow), as a user who knows better chooses; its field names may
// then need columns of their own, which come at the end.

#include "SubmissionTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace submissionset {

enum FixedColumn : std::uint32_t {
    File = 0,
    Message = 1,
    Date = 2,
    From = 3,
    Subject = 4,
    Attachment = 5,
    Encoding = 6,   // the encoding the fields were read in, by charset::info(e).name
    DateOrigin = 7, // "header", "envelope" (the mbox's "From " line), or empty with no date
    FixedColumns = 8
};

// The name of a source column.
std::string_view fixedColumnName(std::size_t column);
// The name of the column of the `occurrence`th (from 1) field called `name`.
std::string fieldColumnName(std::string_view name, std::uint32_t occurrence);

// A file name as table cells show it: UTF-8 as it is, every byte that is
// not UTF-8 written as \xHH.
std::string displayName(std::string_view bytes);

struct Row
{
    struct Cell
    {
        std::uint32_t column;
        std::uint32_t begin;
        std::uint32_t size;
    };
    std::uint32_t file = 0;   // the index of the row's file in SubmissionRows::files()
    std::int32_t message = 0; // the mail's number in its file; 0 for a bare attachment
    std::uint32_t rawBegin = 0;
    // The encoding the fields were read in (the Encoding column's text).
    charset::Encoding encoding = charset::Encoding::Windows1252;
    // The cells' text, then the raw form data from rawBegin on.
    std::string text;
    std::vector<Cell> cells;

    std::string_view cellText(const Cell &cell) const { return std::string_view(text).substr(cell.begin, cell.size); }
    // The text of the cell in `column`; empty when the row has none there.
    std::string_view cell(std::size_t column) const;
    // Every cell's text, for searching; the raw form data is not in it.
    std::string_view searchText() const { return std::string_view(text).substr(0, rawBegin); }
    std::string_view formData() const { return std::string_view(text).substr(rawBegin); }
};

// A field column: the field's name and which of that name it holds.
struct FieldColumn
{
    std::string name;
    std::uint32_t occurrence = 1;
};

// What the builder made since the last take: new files, new field columns
// and the rows, whose indices refer to everything taken before and with it.
struct Batch
{
    std::vector<std::string> files;
    std::vector<FieldColumn> columns;
    std::vector<Row> rows;
};

class RowBuilder
{
public:
    // `keepFormData`: whether rows keep the raw form data (the window shows
    // a chosen row's and may read it again; the tool does not need it).
    // `forced`: the encoding every row is read in, rather than the one
    // decided for each (table::decideEncoding).
    explicit RowBuilder(bool keepFormData = true, std::optional<charset::Encoding> forced = {})
        : m_keepFormData(keepFormData)
        , m_forced(forced)
    {}
    void add(const table::Submission &submission);
    std::size_t pendingRows() const { return m_batch.rows.size(); }
    Batch take();

private:
    std::uint32_t fileIndex(const std::string &file);
    std::uint32_t columnOf(std::string &&name);

    struct Name
    {
        std::vector<std::uint32_t> columns; // one per occurrence
        std::uint64_t markedRow = ~std::uint64_t(0);
        std::uint32_t seen = 0;
    };
    bool m_keepFormData;
    std::optional<charset::Encoding> m_forced;
    Batch m_batch;
    std::unordered_map<std::string, Name> m_names;
    std::uint32_t m_columnCount = FixedColumns;
    std::string m_lastFile;
    std::uint32_t m_fileCount = 0;
    std::uint32_t m_lastFileIndex = 0;
    std::uint64_t m_rowsMade = 0;
};

class SubmissionRows
{
public:
    // Takes the batch's files and columns; its rows too unless `withRows`
    // is false (the tool writes them elsewhere).
    void append(Batch &&batch, bool withRows = true);
    // How many columns append(batch) adds: fewer than the batch's when a
    // row read again in another encoding added some of them before.
    std::size_t newColumns(const Batch &batch) const;
    void clear();

    std::size_t rowCount() const { return m_rows.size(); }
    std::size_t columnCount() const { return FixedColumns + m_columns.size(); }
    const Row &row(std::size_t index) const { return m_rows[index]; }
    const std::vector<std::string> &files() const { return m_files; }

    // The column's name in every table.
    std::string columnName(std::size_t column) const;
    // The name of the field a field column holds.
    std::string_view fieldName(std::size_t column) const { return m_columns[column - FixedColumns].name; }
    // The text of a text column (date, from, subject, attachment, fields).
    std::string_view cell(std::size_t row, std::size_t column) const { return m_rows[row].cell(column); }
    // Any cell's text, file and message included, for `row` of this table
    // or one kept elsewhere.
    std::string cellText(const Row &row, std::size_t column) const;

    // The row `index` read again in `encoding`, as a batch of that one row
    // and the field columns it needs that the table lacks (to be inserted
    // at the end); nothing is changed until replaceRow. The row must have
    // kept its raw form data (see RowBuilder). Its source cells stay.
    Batch redecode(std::size_t index, charset::Encoding encoding) const;
    // Puts the row of `redecoded`, from redecode(index, ...), in place of
    // row `index`, and adds its new columns at the end. No batch from
    // redecode may be pending, and batches that a RowBuilder made before
    // are still appended rightly after it.
    void replaceRow(std::size_t index, Batch &&redecoded);

private:
    // Which table column holds each occurrence of a field name; made on
    // the first redecode, kept up to date after.
    using NameIndex = std::unordered_map<std::string, std::vector<std::uint32_t>>;
    void indexNames() const;

    std::vector<std::string> m_files;
    std::vector<FieldColumn> m_columns;
    std::vector<Row> m_rows;
    mutable std::optional<NameIndex> m_names;
    // Where each field column a RowBuilder numbers is in this table, kept
    // along with m_names: replaceRow may add columns between a builder's.
    mutable std::vector<std::uint32_t> m_builderColumns;
};

} // namespace submissionset
