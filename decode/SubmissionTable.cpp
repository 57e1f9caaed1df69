/*
 * Turns form submissions into a CSV table or into JSON lines. Both writers' add() takes its
 * decoded name and value pairs from splitFields(). The CSV header needs every field name, so
 * CsvTableWriter::add() only stores rows, and finish() writes the header and then the rows; the
 * JSON writer completes a line in each add(). Both collect text in m_output, which pass() hands to
 * m_sink in large chunks, or leaves to grow when there is no sink.
 */
#include "SubmissionTable.h"

#include "CodePage.h"
#include "DecodeFormData.h"

#include <algorithm>
#include <charconv>

namespace table {
namespace {

// Decodes one name or value into `out` (which it replaces).
void decodePiece(std::string_view raw, std::string &out)
{
    // The decoder writes into raw memory, so the string first gets room for the worst case and is
    // then cut to the bytes written.
    out.resize(formdata::maxDecodedSize(raw.size()));
    out.resize(formdata::decodeInto(raw, out.data()));
}

std::string_view withoutTrailingLineBreaks(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

void appendNumber(std::string &out, int number)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

} // namespace

std::vector<Field> splitFields(std::string_view formData)
{
    // This runs before decoding, so line breaks written as escapes at the end of the last value
    // survive.
    formData = withoutTrailingLineBreaks(formData);
    std::vector<Field> fields;
    bool utf8 = true;
    std::size_t start = 0;
    // With "<=", a start equal to the size yields one empty piece, which is skipped: "a=1&" goes
    // through starts 0 and 4, then stops at 5.
    while (start <= formData.size()) {
        std::size_t end = formData.find('&', start);
        if (end == std::string_view::npos)
            end = formData.size();
        const std::string_view raw = formData.substr(start, end - start);
        start = end + 1;
        if (raw.empty())
            continue;
        // Only the first "=" separates: "a=b=c" gives the name "a" and the value "b=c". Without
        // one, the whole piece is the name and the value stays empty.
        const std::size_t equals = raw.find('=');
        Field field;
        decodePiece(raw.substr(0, equals), field.name);
        if (equals != std::string_view::npos)
            decodePiece(raw.substr(equals + 1), field.value);
        // The separators are ASCII, so the whole submission is valid UTF-8
        // exactly when every decoded piece is.
        utf8 = utf8 && codepage::isValidUtf8(field.name) && codepage::isValidUtf8(field.value);
        fields.push_back(std::move(field));
    }
    // One invalid piece converts all fields, even those valid by themselves. This has to wait for
    // the loop's end, since a late field can change how the earlier ones are read.
    if (!utf8) {
        for (Field &field : fields) {
            field.name = codepage::windows1252ToUtf8(field.name);
            field.value = codepage::windows1252ToUtf8(field.value);
        }
    }
    return fields;
}

bool looksLikeFormula(std::string_view cell)
{
    return !cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos;
}

void appendCsvField(std::string &out, std::string_view cell, CsvCells cells)
{
    const bool mark = cells == CsvCells::Protected && looksLikeFormula(cell);
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
        if (mark)
            out.push_back('\'');
        out.append(cell);
        return;
    }
    // The apostrophe goes inside the quotes, so a protected "=1,2" is written as "'=1,2" with its
    // quotes. Quotes within the cell are doubled.
    out.push_back('"');
    if (mark)
        out.push_back('\'');
    for (const char c : cell) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

void appendJsonString(std::string &out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : text) {
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out.append("\\u00");
                out.push_back(kHex[(c >> 4) & 0xF]);
                out.push_back(kHex[c & 0xF]);
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
}

void TableWriter::pass(bool all)
{
    constexpr std::size_t kBuffer = 256 * 1024;
    if (!m_sink || m_output.empty() || (!all && m_output.size() < kBuffer))
        return;
    m_sink(m_output);
    m_output.clear();
}

void CsvTableWriter::add(const Submission &submission)
{
    Row row;
    appendCsvField(row.fixed, codepage::toUtf8(submission.file), m_cells);
    row.fixed.push_back(',');
    if (submission.message > 0)
        appendNumber(row.fixed, submission.message);
    row.fixed.push_back(',');
    appendCsvField(row.fixed, submission.date, m_cells);
    row.fixed.push_back(',');
    appendCsvField(row.fixed, codepage::toUtf8(submission.from), m_cells);
    row.fixed.push_back(',');
    appendCsvField(row.fixed, codepage::toUtf8(submission.attachment), m_cells);

    for (Field &field : splitFields(submission.formData)) {
        // A new name gets the next free index, and m_names must grow with it so that the index
        // finds the name again. Columns thus stand in order of first appearance.
        const auto [place, isNew] = m_columns.try_emplace(field.name, m_names.size());
        if (isNew)
            m_names.push_back(field.name);
        const std::size_t column = place->second;
        // Where this row keeps the column's cell; marked with the row's
        // number so that the marks need no clearing between rows.
        if (m_cellOfColumn.size() < m_names.size())
            m_cellOfColumn.resize(m_names.size(), {kNoRow, 0});
        // The row is not stored yet, so m_rows.size() is the index it will get. A repeated name
        // joins its earlier cell: "a=1&b=2&a=3" puts 1 and 3, a line feed between them, under "a".
        auto &[markedRow, cell] = m_cellOfColumn[column];
        if (markedRow != m_rows.size()) {
            markedRow = m_rows.size();
            cell = row.cells.size();
            row.cells.emplace_back(column, std::move(field.value));
        } else {
            std::string &joined = row.cells[cell].second;
            joined.push_back('\n');
            joined.append(field.value);
        }
    }
    // Sorting must wait until here, because the remembered cell positions refer to the order of
    // insertion. finish() relies on ascending columns.
    std::sort(row.cells.begin(), row.cells.end(),
              [](const auto &left, const auto &right) { return left.first < right.first; });
    row.cells.shrink_to_fit();
    m_rows.push_back(std::move(row));
}

void CsvTableWriter::finish()
{
    m_output.append("file,message,date,from,attachment");
    for (const std::string &name : m_names) {
        m_output.push_back(',');
        appendCsvField(m_output, name, m_cells);
        pass();
    }
    m_output.append("\r\n");

    // Each row's cells are in column order: the empty cells between them are
    // written as runs of commas.
    for (Row &row : m_rows) {
        m_output.append(row.fixed);
        std::size_t next = 0; // the first column not yet written
        for (const auto &[column, value] : row.cells) {
            // One comma precedes each column up to this one. With four names and cells in columns
            // 1 and 3, two commas come before each cell and none after the last.
            m_output.append(column - next + 1, ',');
            appendCsvField(m_output, value, m_cells);
            next = column + 1;
            pass();
        }
        m_output.append(m_names.size() - next, ',');
        m_output.append("\r\n");
        // Releases the row once written, so its text is not kept both here and in the output.
        row = {};
        pass();
    }
    m_rows.clear();
    pass(true);
}

void JsonLinesWriter::add(const Submission &submission)
{
    m_output.append("{\"file\":");
    appendJsonString(m_output, codepage::toUtf8(submission.file));
    m_output.append(",\"message\":");
    if (submission.message > 0)
        appendNumber(m_output, submission.message);
    else
        m_output.append("null");
    m_output.append(",\"date\":");
    appendJsonString(m_output, submission.date);
    m_output.append(",\"from\":");
    appendJsonString(m_output, codepage::toUtf8(submission.from));
    m_output.append(",\"attachment\":");
    appendJsonString(m_output, codepage::toUtf8(submission.attachment));
    // Fields are an array of pairs, which keeps their order and repeated names.
    m_output.append(",\"fields\":[");
    bool first = true;
    for (const Field &field : splitFields(submission.formData)) {
        if (!first)
            m_output.push_back(',');
        first = false;
        m_output.push_back('[');
        appendJsonString(m_output, field.name);
        m_output.push_back(',');
        appendJsonString(m_output, field.value);
        m_output.push_back(']');
    }
    m_output.append("]}\n");
    // The size check comes after the newline, so a chunk always ends with a whole line.
    pass();
}

} // namespace table
