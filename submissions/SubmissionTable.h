#pragma once

// Turns form submissions into one table: the fields of each submission, and
// the writers of that table as CSV (RFC 4180) and as JSON Lines.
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
// Finding the submissions in files and mails, and writing the output
// somewhere, is left to submissions::convertFiles.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace table {

// One submission and where it came from.
struct Submission
{
    std::string file;       // the path as given, as bytes
    int message = 0;        // the mail's 1-based position in its file; 0 for a bare attachment
    std::string date;       // YYYY-MM-DDTHH:MM:SSZ or empty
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

// The interface both tables share: submissions go in one at a time, and the
// table text comes out in pieces, in order: to the sink given, a buffer at a
// time, or, without one, through takeOutput().
class TableWriter
{
public:
    using Sink = std::function<void(std::string_view)>;
    explicit TableWriter(Sink sink = {})
        : m_sink(std::move(sink))
    {}
    virtual ~TableWriter() = default;
    virtual void add(const Submission &submission) = 0;
    // Called once after the last submission; hands the rest to the sink.
    virtual void finish() = 0;
    // The text made since the last call, handed over.
    std::string takeOutput() { return std::exchange(m_output, {}); }

protected:
    // Hands what has been made to the sink once it fills a buffer, or, with
    // `all`, whatever there is.
    void pass(bool all = false);

    std::string m_output;

private:
    Sink m_sink;
};

// One CSV table: the columns file, message, date, from and attachment, then
// one column per field name in the order names first appear over all
// submissions; values of a name repeated within one submission are joined
// by a line feed. Records end with CR LF. The columns are known only at the
// end, so each row is kept, as its cells alone, until finish() writes the
// table; a row costs what its cells hold whatever the number of columns.
class CsvTableWriter : public TableWriter
{
public:
    explicit CsvTableWriter(CsvCells cells = CsvCells::Protected, Sink sink = {})
        : TableWriter(std::move(sink))
        , m_cells(cells)
    {}
    void add(const Submission &submission) override;
    void finish() override;

private:
    struct Row
    {
        std::string fixed;                                      // the first five cells, already written as CSV
        std::vector<std::pair<std::size_t, std::string>> cells; // column, value; in column order after add()
    };
    CsvCells m_cells;
    std::vector<std::string> m_names;
    std::unordered_map<std::string, std::size_t> m_columns;
    std::vector<Row> m_rows;
    static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);
    // For each column: the row that last had a cell in it, and that cell's place.
    std::vector<std::pair<std::size_t, std::size_t>> m_cellOfColumn;
};

// JSON Lines: one object per submission with the keys file, message (a
// number, or null for a bare attachment), date, from, attachment and fields,
// a list of [name, value] pairs in order, repeats kept.
class JsonLinesWriter : public TableWriter
{
public:
    using TableWriter::TableWriter;
    void add(const Submission &submission) override;
    void finish() override { pass(true); }
};

} // namespace table
