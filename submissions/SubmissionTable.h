#pragma once

// The fields of a form submission, and the cells of CSV (RFC 4180) and JSON.
//
// A submission is split at each raw "&" into fields and each field at its
// first raw "=" into name and value; name and value are then decoded as
// DecodeFormData decodes ("+" a blank, "%" and two hexadecimal digits a
// byte). A field without "=" has an empty value; empty fields are skipped.
// Line breaks at the very end of a submission are the file's or the mail's,
// never the form's (a form writes its line breaks as %0D%0A), so they are
// dropped. Each submission's encoding is decided once, as the viewer decides
// a text's (charset::decide): its `_charset_` field, the charset its mail
// part declares, UTF-8 when its decoded bytes are valid UTF-8 and more than
// ASCII, else a guess weighed with the locale's code page (decideEncoding);
// everything written is UTF-8.
//
// Finding the submissions in files and mails is submissions::readSources'
// (SourceReader.h); the table's schema and writers are SubmissionRows.h's and
// TableExport.h's.

#include "Charset.h"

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
    std::string dateOrigin; // where the date comes from: "header", "envelope", or empty with no date
    std::string from;       // the sender as From reads decoded ("Anna <anna@example.org>") or empty
    std::string subject;    // the mail's subject or empty
    std::string attachment; // the attachment's file name; empty for a bare attachment
    std::string charset;    // the charset the mail part declares, as written; empty when none
    std::string formData;   // the raw form data
};

struct Field
{
    std::string name;
    std::string value;
};

// The encoding of a submission's text, decided once as charset::decide
// decides it: the `_charset_` field of `formData`, then `declaredCharset`
// (the mail part's), then the decoded text weighed a piece at a time (never
// copied whole), with the legacy code page `legacy`.
charset::Encoding decideEncoding(std::string_view formData, std::string_view declaredCharset,
                                 charset::Encoding legacy = charset::userLegacyEncoding());

// The decoded fields of `formData`, in order, repeats kept, read in
// `encoding` and handed to `visit` one at a time as UTF-8, so that a large
// submission is never held whole as a list of fields. A byte that starts no
// character of the encoding becomes U+FFFD.
void forEachField(std::string_view formData, charset::Encoding encoding, const std::function<void(Field &&)> &visit);

// The same fields as a list, in the encoding decideEncoding decides with no
// declared charset.
std::vector<Field> splitFields(std::string_view formData);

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
