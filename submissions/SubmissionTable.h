#pragma once

// The fields of a form submission, and the cells of CSV (RFC 4180) and JSON.
//
// A submission is split at each raw "&" into fields and each field at its
// first raw "=" into name and value; name and value are then decoded as
// DecodeFormData decodes ("+" a blank, "%" and two hexadecimal digits a
// byte). A field without "=" has an empty value; empty fields are skipped.
// Line breaks at the very end of a submission are the file's or the mail's,
// never the form's (a form writes its line breaks as %0D%0A), so they are
// dropped. A submission whose decoded bytes are valid UTF-8 is read as UTF-8,
// any other as Windows-1252, as the viewer does; everything written is UTF-8.
//
// Finding the submissions in files and mails is submissions::readSources'
// (SourceReader.h); the table's schema and writers are SubmissionRows.h's and
// TableExport.h's.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace table {

// One submission and where it came from.
struct Submission
{
    std::string file;       // the path as given, as bytes
    int message = 0;        // the mail's 1-based position in its file; 0 for a bare attachment
    std::string date;       // YYYY-MM-DDTHH:MM:SSZ (UTC) or empty
    std::string from;       // local@domain or empty
    std::string subject;    // the mail's subject or empty
    std::string attachment; // the attachment's file name; empty for a bare attachment
    std::string formData;   // the raw form data
};

struct Field
{
    std::string name;
    std::string value;
};

// The decoded fields of `formData`, in order, repeats kept, as UTF-8.
std::vector<Field> splitFields(std::string_view formData);

// The same fields handed to `visit` one at a time, so that a large
// submission is never held whole as a list of fields.
void forEachField(std::string_view formData, const std::function<void(Field &&)> &visit);

// How CSV cells are written. A spreadsheet opening a CSV file takes a cell
// that starts with "=", "+", "-" or "@" (and, in some, a tab or a CR) as a
// formula, so a form's visitor could make it run one. Protected cells that
// start so get a leading "'", which spreadsheets read as "this is text"
// (LibreOffice Calc keeps it in the cell's text); Raw writes the exact text.
enum class CsvCells { Protected, Raw };

// True when a spreadsheet could take `cell` as a formula.
bool looksLikeFormula(std::string_view cell);

// `cell` as one CSV field: with Protected cells, a "'" before a cell that
// looks like a formula; then quoted, with its quotes doubled, when it holds a
// comma, a quote, a CR or an LF; unchanged otherwise.
void appendCsvField(std::string &out, std::string_view cell, CsvCells cells = CsvCells::Protected);

// `text` as a JSON string, quotes included.
void appendJsonString(std::string &out, std::string_view text);

} // namespace table
