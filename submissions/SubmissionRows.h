#pragma once

// The submissions of a set as rows of one table, kept compactly: the columns
// received, from, subject and source, then one column per field name in the
// order names first appear, named and joined as the CSV table does (values
// of a name repeated within one submission joined by a line feed).
//
// Each row keeps its decoded cells and the raw form data in one string of its
// own, so that the table costs about twice its form data, never a copy of the
// mails around it. Rows are made by a RowBuilder, which may run on another
// thread, and handed over in batches; SubmissionRows only appends them.

#include "SubmissionTable.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace submissionset {

enum FixedColumn { Received = 0, From = 1, Subject = 2, Source = 3, FixedColumns = 4 };

// The time of a row that has none: a mail without a date that can be read.
inline constexpr std::int64_t kNoTime = std::numeric_limits<std::int64_t>::min();

struct Row
{
    struct Cell
    {
        std::uint32_t column;
        std::uint32_t begin;
        std::uint32_t size;
    };
    // Seconds since 1970 (UTC): the mail's date (or its mbox envelope
    // line's), the file's modification time for a bare attachment, or
    // kNoTime for a mail that has no date.
    std::int64_t received = 0;
    std::uint32_t file = 0;   // the index of the row's file in SubmissionRows::files()
    std::int32_t message = 0; // the mail's number in an mbox; 0 elsewhere
    std::uint32_t rawBegin = 0;
    // The cells' text (from, subject, the attachment's name, the fields),
    // then the raw form data from rawBegin on.
    std::string text;
    std::vector<Cell> cells;

    std::string_view cellText(const Cell &cell) const { return std::string_view(text).substr(cell.begin, cell.size); }
    // Every cell's text, for searching; the raw form data is not in it.
    std::string_view searchText() const { return std::string_view(text).substr(0, rawBegin); }
    std::string_view formData() const { return std::string_view(text).substr(rawBegin); }
};

// What the builder made since the last take: new files, new column names and
// the rows, whose indices refer to everything taken before and with it.
struct Batch
{
    std::vector<std::string> files;
    std::vector<std::string> names;
    std::vector<Row> rows;
};

// The submission as it comes from a file, with what a row needs besides.
struct Incoming
{
    table::Submission submission;
    bool inMbox = false;
    std::int64_t fileTime = 0; // the file's modification time, seconds since 1970
};

class RowBuilder
{
public:
    void add(Incoming &&incoming);
    std::size_t pendingRows() const { return m_batch.rows.size(); }
    Batch take();

private:
    std::uint32_t fileIndex(const std::string &file);
    std::uint32_t columnOf(const std::string &name);

    Batch m_batch;
    std::unordered_map<std::string, std::uint32_t> m_columns;
    std::string m_lastFile;
    std::uint32_t m_fileCount = 0;
    std::uint32_t m_lastFileIndex = 0;
    // For each field column: the row that last had a cell in it, and where.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> m_cellOfColumn;
    std::uint64_t m_rowsMade = 0;
};

class SubmissionRows
{
public:
    void append(Batch &&batch);
    void clear();

    std::size_t rowCount() const { return m_rows.size(); }
    std::size_t columnCount() const { return FixedColumns + m_names.size(); }
    const Row &row(std::size_t index) const { return m_rows[index]; }
    const std::vector<std::string> &files() const { return m_files; }

    // The column's name: "received", "from", "subject", "source" or the field's.
    std::string_view columnName(std::size_t column) const;
    // The cell's text; empty for the received column, which is a time.
    std::string_view cell(std::size_t row, std::size_t column) const;
    // Where the row came from: its file, and "#N" for the Nth mail of an mbox.
    std::string source(std::size_t row) const;

private:
    std::vector<std::string> m_files;
    std::vector<std::string> m_names;
    std::vector<Row> m_rows;
};

// Seconds since 1970 of a date written YYYY-MM-DDTHH:MM:SSZ; nothing for
// anything else.
bool parseUtcDate(std::string_view text, std::int64_t &seconds);

} // namespace submissionset
