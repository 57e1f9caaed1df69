#pragma once

// The rows of a submission table written as a file: CSV, JSON Lines or an
// Excel workbook, with the columns received, from, subject, source and one
// per field name, the rows in the order given (the window's shown rows, the
// tool's every row).
//
// CSV is RFC 4180 with CR LF, cells protected against formulas unless asked
// for raw cells (see table::CsvCells); received is written as
// YYYY-MM-DDTHH:MM:SSZ. JSON Lines has one object per row with the keys
// received, from, subject, source and fields, a list of [name, value] pairs
// in column order. The workbook has one sheet: the header row bold and
// frozen, every field a text cell (never a formula, whatever it starts
// with), received a date cell in local time, each column as wide as its
// content up to a limit; a cell is cut at Excel's limit of 32,767
// characters (UTF-16 units).

#include "SubmissionRows.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace submissionset {

enum class ExportFormat { Csv, CsvRaw, JsonLines, Xlsx };

// A workbook that could not be made; the message is the reason only.
class ExportError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The rows `order` (indices into `rows`) as the file's bytes. Throws
// ExportError when the workbook cannot be made.
std::string exportRows(const SubmissionRows &rows, const std::vector<std::uint32_t> &order, ExportFormat format);

// Every row in order.
std::vector<std::uint32_t> allRows(const SubmissionRows &rows);

} // namespace submissionset
