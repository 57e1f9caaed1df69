#pragma once

// The rows of a submission table (see SubmissionRows.h for its one schema)
// written as CSV, JSON Lines or an Excel workbook, a row at a time: the
// window's shown rows, the tool's every row.
//
// CSV is RFC 4180 with CR LF and a header line, cells protected against
// formulas unless asked for raw cells (see table::CsvCells). JSON Lines has
// one object per row with the keys file, message (a number, or null for a
// bare attachment), date, from, subject, attachment, encoding, date_origin
// and fields, the list of [name, value] pairs in the form's order, repeats
// kept. The workbook has
// one sheet: the header row bold and frozen, message a number, date a date
// cell (UTC), every other cell text (never a formula, whatever it starts
// with), each column as wide as its content up to a limit; a cell is cut at
// Excel's limit of 32,767 characters (UTF-16 units). It is written in
// libxlsxwriter's constant-memory mode, so its memory does not grow with
// the rows.

#include "SubmissionRows.h"

#include "Phrase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace submissionset {

enum class ExportFormat { Csv, CsvRaw, JsonLines, Xlsx };

// A table that could not be made; the message is the reason only.
class ExportError : public phrase::Error
{
public:
    using phrase::Error::Error;
};

// How wide each column of a workbook is, in characters: as wide as its
// widest line, up to a limit. Widened by each row before the workbook is
// written, since its columns are set before its first row.
class ColumnWidths
{
public:
    void widen(const SubmissionRows &table, const Row &row);
    std::vector<double> of(const SubmissionRows &table) const;

private:
    void widen(std::size_t column, std::string_view text);
    std::vector<double> m_widths;
};

class TableOutput
{
public:
    using Sink = std::function<void(std::string_view)>;
    virtual ~TableOutput() = default;
    // Once, after every column is known and before the first row.
    virtual void header(const SubmissionRows &table) = 0;
    virtual void row(const SubmissionRows &table, const Row &row) = 0;
    // Once, after the last row; throws ExportError for a workbook that
    // cannot be made.
    virtual void finish() = 0;
};

// CSV and JSON Lines go to `sink` a buffer at a time; a workbook to the file
// `workbook`, with the column widths `widths`.
std::unique_ptr<TableOutput> makeOutput(ExportFormat format, TableOutput::Sink sink, const std::string &workbook = {},
                                        std::vector<double> widths = {});

// The rows `order` (indices into `rows`) as the file's bytes. Throws
// ExportError when the workbook cannot be made.
std::string exportRows(const SubmissionRows &rows, const std::vector<std::uint32_t> &order, ExportFormat format);

// Every row in order.
std::vector<std::uint32_t> allRows(const SubmissionRows &rows);

} // namespace submissionset
