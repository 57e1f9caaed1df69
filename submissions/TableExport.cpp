/*
 * Turns submission rows into CSV, JSON Lines or an xlsx workbook behind one interface: the header
 * once, then a row at a time, then finish. The text formats gather their bytes in a buffer that
 * goes to a sink when it is large enough, so a long row may arrive there in pieces. The workbook
 * goes through libxlsxwriter to a path instead, and errors met in its rows are held back until
 * finish. Its column widths must be known before its rows, so exportRows walks the rows twice, to
 * measure and to write, then reads a temporary file back.
 */
#include "TableExport.h"

#include "SubmissionTable.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <unistd.h>
#include <utility>

namespace submissionset {
namespace {

// Excel refuses a cell longer than this many characters, counted as its
// strings count them: in UTF-16 units, so that a character beyond the Basic
// Multilingual Plane, such as an emoji, counts two.
constexpr std::size_t kMaxCellUnits = 32767;
// Excel's rows in one sheet, the header's included.
constexpr lxw_row_t kMaxSheetRows = 1048576;
// Columns grow with their content up to this many characters.
constexpr double kMaxColumnWidth = 60;

// Counts the bytes that do not continue a character (those other than 10xxxxxx), so "é", two
// bytes, counts one. An emoji counts one here, not two as for the cell limit.
std::size_t utf8Characters(std::string_view text)
{
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Whether `text` starts with "_xHHHH_", which a workbook's reader takes as
// the character with the code HHHH.
bool startsWithEscape(std::string_view text)
{
    // The size is tested first because the later tests read up to text[6]. The cast keeps isxdigit
    // defined for bytes above 0x7F where char is signed.
    return text.size() >= 7 && text[0] == '_' && text[1] == 'x' && text[6] == '_'
        && std::all_of(text.begin() + 2, text.begin() + 6,
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// A cell's text as the workbook holds it. libxlsxwriter writes control
// characters as "_xHHHH_", and readers turn every such sequence back into
// its character, so a cell's own "_x0041_" would read as "A": its "_" is
// written as "_x005F_", the escape of "_". The text is cut, at a character's
// edge, to what Excel holds; libxlsxwriter counts the escapes as characters
// too, so each counts against the limit.
std::string workbookText(std::string_view text)
{
    // Every UTF-16 unit takes at least one byte of UTF-8.
    if (text.size() <= kMaxCellUnits && text.find("_x") == std::string_view::npos)
        return std::string(text);
    // The escape's closing "_" is left out because the cell's own underscore, appended right
    // after, serves as it: "_x0041_" becomes "_x005F_x0041_", which reads back as "_" and then
    // "x0041_".
    static constexpr std::string_view kEscapedUnderscore = "_x005F";
    std::string out;
    out.reserve(std::min(text.size(), 4 * kMaxCellUnits));
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        // The lead byte alone gives the length. A stray continuation byte passes as a character of
        // one byte, so the loop moves on in malformed text as well.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        const bool escape = lead == '_' && startsWithEscape(text.substr(at));
        // A character of four bytes costs two units; an escaped underscore costs seven, itself and
        // the six characters put before it.
        const std::size_t cost = (length == 4 ? 2 : 1) + (escape ? kEscapedUnderscore.size() : 0);
        // Tested before anything is appended, so neither a character nor an escape is split. At
        // 32,766 units an emoji would make 32,768, so the cell ends there, one unit below the
        // limit.
        if (units + cost > kMaxCellUnits)
            break;
        units += cost;
        if (escape)
            out.append(kEscapedUnderscore);
        out.append(text.substr(at, length));
        at += length;
    }
    return out;
}

// The row's cells in column order, in `sorted` (kept between rows).
void sortCells(const Row &row, std::vector<Row::Cell> &sorted)
{
    // A copy is sorted because row.cells has to keep the form's order, which JsonLinesOutput
    // writes out. The vector's storage is reused from row to row.
    sorted.assign(row.cells.begin(), row.cells.end());
    std::sort(sorted.begin(), sorted.end(), [](const Row::Cell &a, const Row::Cell &b) { return a.column < b.column; });
}

// What both text tables share: the text goes to the sink a buffer at a time.
class TextOutput : public TableOutput
{
public:
    explicit TextOutput(Sink sink)
        : m_sink(std::move(sink))
    {}
    // The destructor does not write, so without this last pass up to a buffer's worth of rows
    // would not reach the sink.
    void finish() override { pass(true); }

protected:
    void pass(bool all = false)
    {
        constexpr std::size_t kBuffer = 256 * 1024;
        if (m_out.empty() || (!all && m_out.size() < kBuffer))
            return;
        m_sink(m_out);
        m_out.clear();
    }
    std::string m_out;

private:
    Sink m_sink;
};

class CsvOutput : public TextOutput
{
public:
    CsvOutput(table::CsvCells cells, Sink sink)
        : TextOutput(std::move(sink))
        , m_cells(cells)
    {}
    void header(const SubmissionRows &table) override
    {
        for (std::size_t column = 0; column < table.columnCount(); ++column) {
            if (column > 0)
                m_out.push_back(',');
            table::appendCsvField(m_out, table.columnName(column), m_cells);
            pass();
        }
        m_out.append("\r\n");
        // row() pads each line to this count, so the table must have all its columns when the
        // header is written.
        m_columns = table.columnCount();
    }
    void row(const SubmissionRows &table, const Row &row) override
    {
        table::appendCsvField(m_out, table.files()[row.file], m_cells);
        m_out.push_back(',');
        if (row.message > 0) {
            char digits[16];
            m_out.append(digits, std::to_chars(digits, digits + sizeof digits, row.message).ptr);
        }
        // The empty cells between those the row has are runs of commas.
        sortCells(row, m_sorted);
        std::size_t next = Message + 1; // the first column not yet written
        for (const Row::Cell &cell : m_sorted) {
            // If column 4 was written last, `next` is 5 and a cell in column 7 gets three commas:
            // one to end column 4 and one each for the empty columns 5 and 6. The unsigned
            // subtraction relies on columns that rise strictly and start after Message.
            m_out.append(cell.column - next + 1, ',');
            table::appendCsvField(m_out, row.cellText(cell), m_cells);
            next = cell.column + 1;
            pass();
        }
        // In a table of 10 columns whose last cell was in column 7, `next` is 8, and two commas
        // stand for the empty columns 8 and 9.
        m_out.append(m_columns - next, ',');
        m_out.append("\r\n");
        pass();
    }

private:
    table::CsvCells m_cells;
    std::size_t m_columns = FixedColumns;
    std::vector<Row::Cell> m_sorted;
};

class JsonLinesOutput : public TextOutput
{
public:
    using TextOutput::TextOutput;
    // Each object carries its own field names, so nothing has to be known before the first row,
    // and rows can be written while the table's columns are still growing.
    void header(const SubmissionRows &) override {}
    void row(const SubmissionRows &table, const Row &row) override
    {
        m_out.append("{\"file\":");
        table::appendJsonString(m_out, table.files()[row.file]);
        m_out.append(",\"message\":");
        if (row.message > 0)
            m_out.append(std::to_string(row.message));
        else
            m_out.append("null");
        for (const std::uint32_t column : {Date, From, Subject, Attachment, Encoding, DateOrigin}) {
            m_out.append(",\"");
            m_out.append(fixedColumnName(column));
            m_out.append("\":");
            table::appendJsonString(m_out, row.cell(column));
        }
        m_out.append(",\"fields\":[");
        bool first = true;
        // Goes through the cells unsorted to keep the form's order. The fixed columns are skipped
        // because they are not form fields.
        for (const Row::Cell &cell : row.cells) {
            if (cell.column < FixedColumns)
                continue;
            m_out.append(first ? "[" : ",[");
            first = false;
            table::appendJsonString(m_out, table.fieldName(cell.column));
            m_out.push_back(',');
            table::appendJsonString(m_out, row.cellText(cell));
            m_out.push_back(']');
            pass();
        }
        m_out.append("]}\n");
        pass();
    }
};

phrase::Phrase workbookError(lxw_error error)
{
    return {"Tables", QT_TRANSLATE_NOOP("Tables", "the workbook: %1"), {lxw_strerror(error)}};
}

// A date written YYYY-MM-DDTHH:MM:SSZ as the workbook's date; false for
// anything else.
bool parseDate(std::string_view text, lxw_datetime &date)
{
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':'
        || text[19] != 'Z')
        return false;
    // from_chars stops at the first character that is no digit, so its end is compared too: "1a"
    // gives the value 1 but ends one character early and is refused.
    const auto number = [&](std::size_t at, std::size_t digits, int &value) {
        const char *first = text.data() + at;
        const auto [end, error] = std::from_chars(first, first + digits, value);
        return error == std::errc() && end == first + digits;
    };
    int second = 0;
    if (!number(0, 4, date.year) || !number(5, 2, date.month) || !number(8, 2, date.day) || !number(11, 2, date.hour)
        || !number(14, 2, date.min) || !number(17, 2, second))
        return false;
    date.sec = second;
    // Excel's calendar starts in 1900. A date refused here is not lost: WorkbookOutput::row writes
    // it as text instead.
    return date.year >= 1900 && date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31;
}

class WorkbookOutput : public TableOutput
{
public:
    WorkbookOutput(const std::string &path, std::vector<double> widths)
        : m_widths(std::move(widths))
    {
        // Written row by row, each row to a temporary file, so that the
        // workbook's memory stays the same whatever the number of rows.
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.use_zip64 = LXW_TRUE;
        m_workbook = workbook_new_opt(path.c_str(), &options);
        // The destructor does not run when the constructor throws, but with a null workbook there
        // is nothing to close.
        if (!m_workbook)
            throw ExportError({"Tables", QT_TRANSLATE_NOOP("Tables", "the workbook cannot be made")});
        m_sheet = workbook_add_worksheet(m_workbook, "Submissions");
        m_bold = workbook_add_format(m_workbook);
        format_set_bold(m_bold);
        m_text = workbook_add_format(m_workbook);
        format_set_num_format(m_text, "@");
        m_date = workbook_add_format(m_workbook);
        format_set_num_format(m_date, "yyyy-mm-dd hh:mm:ss");
    }
    ~WorkbookOutput() override
    {
        // Reached with a workbook only when finish() did not run, for example after an exception
        // on the way; closing it also frees the sheet and the formats.
        if (m_workbook)
            workbook_close(m_workbook);
    }
    WorkbookOutput(const WorkbookOutput &) = delete;
    WorkbookOutput &operator=(const WorkbookOutput &) = delete;

    void header(const SubmissionRows &table) override
    {
        m_widths.resize(table.columnCount(), 12);
        for (std::size_t column = 0; column < m_widths.size(); ++column)
            worksheet_set_column(m_sheet, lxw_col_t(column), lxw_col_t(column), m_widths[column],
                                 column == Date ? m_date : m_text);
        worksheet_freeze_panes(m_sheet, 1, 0);
        for (std::size_t column = 0; column < table.columnCount(); ++column)
            write(0, column, table.columnName(column), m_bold);
        m_row = 1;
    }
    void row(const SubmissionRows &table, const Row &row) override
    {
        if (m_error != LXW_NO_ERROR || m_tooMany)
            return;
        // m_row counts from 0 and the header has row 0, so rows 1 to 1,048,575 are taken and the
        // next one only sets the flag.
        if (m_row >= kMaxSheetRows) {
            m_tooMany = true;
            return;
        }
        write(m_row, File, table.files()[row.file], m_text);
        if (row.message > 0 && m_error == LXW_NO_ERROR)
            m_error = worksheet_write_number(m_sheet, m_row, Message, row.message, nullptr);
        // The constant-memory writer wants each row's cells left to right.
        sortCells(row, m_sorted);
        for (const Row::Cell &cell : m_sorted) {
            lxw_datetime date{};
            if (cell.column == Date && parseDate(row.cellText(cell), date)) {
                if (m_error == LXW_NO_ERROR)
                    m_error = worksheet_write_datetime(m_sheet, m_row, Date, &date, m_date);
            } else {
                write(m_row, cell.column, row.cellText(cell), m_text);
            }
        }
        ++m_row;
    }
    void finish() override
    {
        // Closing comes before the checks so that the workbook is freed whichever of them throws,
        // and the null left in m_workbook keeps the destructor from closing it again. Too many
        // rows is reported ahead of a library error.
        const lxw_error closed = workbook_close(std::exchange(m_workbook, nullptr));
        if (m_tooMany)
            throw ExportError({"Tables",
                               QT_TRANSLATE_NOOP("Tables",
                                                 "a sheet holds at most %1 rows below its header, and the "
                                                 "table has more (CSV and JSON Lines take any number)"),
                               {phrase::Phrase::number(1'048'575)}});
        if (m_error != LXW_NO_ERROR)
            throw ExportError(workbookError(m_error));
        if (closed != LXW_NO_ERROR)
            throw ExportError(workbookError(closed));
    }

private:
    void write(lxw_row_t row, std::size_t column, std::string_view cell, lxw_format *format)
    {
        // Once a call has failed the later ones are skipped, so m_error keeps the first failure
        // for finish(). Empty cells are not written.
        if (cell.empty() || m_error != LXW_NO_ERROR)
            return;
        const std::string value = workbookText(cell);
        m_error = worksheet_write_string(m_sheet, row, lxw_col_t(column), value.c_str(), format);
    }

    std::vector<double> m_widths;
    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    lxw_format *m_bold = nullptr;
    lxw_format *m_text = nullptr;
    lxw_format *m_date = nullptr;
    lxw_row_t m_row = 0;
    lxw_error m_error = LXW_NO_ERROR;
    bool m_tooMany = false;
    std::vector<Row::Cell> m_sorted;
};

// A temporary file that libxlsxwriter writes to and that is removed after.
class TemporaryFile
{
public:
    TemporaryFile()
    {
        const char *folder = std::getenv("TMPDIR");
        m_path = std::string(folder && *folder ? folder : "/tmp") + "/formwren-XXXXXX.xlsx";
        // mkstemps puts the unique name into m_path itself and creates the file; 5 is the length
        // of ".xlsx", the ending it must leave alone. The descriptor is not needed after that,
        // since libxlsxwriter opens the file by its path.
        const int fd = ::mkstemps(m_path.data(), 5);
        if (fd < 0)
            throw ExportError({"Tables", "%1: %2", {m_path, std::string(std::strerror(errno))}});
        ::close(fd);
    }
    ~TemporaryFile() { ::unlink(m_path.c_str()); }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;
    const std::string &path() const { return m_path; }

    std::string read() const
    {
        std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(m_path.c_str(), "rb"), &std::fclose);
        if (!file)
            throw ExportError({"Tables", "%1: %2", {m_path, std::string(std::strerror(errno))}});
        std::string bytes;
        char block[64 * 1024];
        std::size_t got;
        while ((got = std::fread(block, 1, sizeof block, file.get())) > 0)
            bytes.append(block, got);
        // fread returns 0 at the end of the file and on an error alike; ferror tells them apart.
        if (std::ferror(file.get()))
            throw ExportError({"Tables", "%1: %2", {m_path, std::string(std::strerror(errno))}});
        return bytes;
    }

private:
    std::string m_path;
};

} // namespace

void ColumnWidths::widen(std::size_t column, std::string_view text)
{
    if (m_widths.size() <= column)
        m_widths.resize(column + 1, 0);
    double &width = m_widths[column];
    // Measures line by line and keeps the longest: "ab\nabcde" needs 5. The loop stops early once
    // the column has reached the limit, as more text cannot widen it.
    for (std::size_t start = 0; start <= text.size() && width < kMaxColumnWidth;) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        // 256 bytes of UTF-8 hold at least 64 characters, more than the limit of 60, so a very
        // long line need not be counted to its end.
        width = std::max(width, double(utf8Characters(text.substr(start, std::min<std::size_t>(end - start, 256)))));
        start = end + 1;
    }
}

void ColumnWidths::widen(const SubmissionRows &table, const Row &row)
{
    widen(File, table.files()[row.file]);
    // A date cell is shown in the sheet's own format, so its 19 characters are measured and not
    // the cell's text. Message is not measured and gets its width from the name or the minimum in
    // of().
    for (const Row::Cell &cell : row.cells)
        widen(cell.column, cell.column == Date ? std::string_view("yyyy-mm-dd hh:mm:ss") : row.cellText(cell));
}

std::vector<double> ColumnWidths::of(const SubmissionRows &table) const
{
    std::vector<double> widths(table.columnCount(), 0);
    for (std::size_t column = 0; column < widths.size(); ++column) {
        const double content = column < m_widths.size() ? m_widths[column] : 0;
        const double name = double(utf8Characters(table.columnName(column)));
        // Two characters are added as a margin and the sum is capped: content of 19 gives 21,
        // content of 59 gives 60 and not 61.
        widths[column] = std::min(kMaxColumnWidth, std::max({content, name, 7.0}) + 2);
    }
    return widths;
}

std::unique_ptr<TableOutput> makeOutput(ExportFormat format, TableOutput::Sink sink, const std::string &workbook,
                                        std::vector<double> widths)
{
    switch (format) {
    case ExportFormat::Csv:
    case ExportFormat::CsvRaw:
        return std::make_unique<CsvOutput>(
            format == ExportFormat::Csv ? table::CsvCells::Protected : table::CsvCells::Raw, std::move(sink));
    case ExportFormat::JsonLines:
        return std::make_unique<JsonLinesOutput>(std::move(sink));
    case ExportFormat::Xlsx:
        break;
    }
    return std::make_unique<WorkbookOutput>(workbook, std::move(widths));
}

std::vector<std::uint32_t> allRows(const SubmissionRows &rows)
{
    std::vector<std::uint32_t> order(rows.rowCount());
    std::iota(order.begin(), order.end(), 0u);
    return order;
}

std::string exportRows(const SubmissionRows &rows, const std::vector<std::uint32_t> &order, ExportFormat format)
{
    std::string bytes;
    // Declared before `output` so that it is destroyed after it: if an exception passes, the
    // workbook is closed before its file is removed.
    std::unique_ptr<TemporaryFile> file;
    std::vector<double> widths;
    if (format == ExportFormat::Xlsx) {
        file = std::make_unique<TemporaryFile>();
        ColumnWidths measure;
        for (const std::uint32_t row : order)
            measure.widen(rows, rows.row(row));
        widths = measure.of(rows);
    }
    const auto output = makeOutput(
        format, [&bytes](std::string_view text) { bytes.append(text); }, file ? file->path() : std::string(),
        std::move(widths));
    output->header(rows);
    for (const std::uint32_t row : order)
        output->row(rows, rows.row(row));
    // Must come before the result is taken: the text formats still hold their last buffer, and the
    // workbook file is complete only once closed.
    output->finish();
    return file ? file->read() : bytes;
}

} // namespace submissionset
