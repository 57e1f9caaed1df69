#include "TableExport.h"

#include "SubmissionTable.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <numeric>
#include <unistd.h>

namespace submissionset {
namespace {

std::string utcText(std::int64_t seconds)
{
    if (seconds == kNoTime)
        return {};
    const std::time_t time = std::time_t(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

std::string cellText(const SubmissionRows &rows, std::uint32_t row, std::size_t column)
{
    if (column == Received)
        return utcText(rows.row(row).received);
    if (column == Source)
        return rows.source(row);
    return std::string(rows.cell(row, column));
}

std::string csvOf(const SubmissionRows &rows, const std::vector<std::uint32_t> &order, table::CsvCells cells)
{
    std::string out;
    for (std::size_t column = 0; column < rows.columnCount(); ++column) {
        if (column > 0)
            out.push_back(',');
        table::appendCsvField(out, rows.columnName(column), cells);
    }
    out.append("\r\n");
    for (const std::uint32_t row : order) {
        for (std::size_t column = 0; column < rows.columnCount(); ++column) {
            if (column > 0)
                out.push_back(',');
            table::appendCsvField(out, cellText(rows, row, column), cells);
        }
        out.append("\r\n");
    }
    return out;
}

std::string jsonLinesOf(const SubmissionRows &rows, const std::vector<std::uint32_t> &order)
{
    std::string out;
    for (const std::uint32_t row : order) {
        for (std::size_t column = 0; column < FixedColumns; ++column) {
            out.append(column == 0 ? "{\"" : ",\"");
            out.append(rows.columnName(column));
            out.append("\":");
            table::appendJsonString(out, cellText(rows, row, column));
        }
        out.append(",\"fields\":[");
        // Cells in column order, which is the order names first appeared.
        std::vector<Row::Cell> cells;
        for (const Row::Cell &cell : rows.row(row).cells) {
            if (cell.column >= FixedColumns)
                cells.push_back(cell);
        }
        std::sort(cells.begin(), cells.end(),
                  [](const Row::Cell &a, const Row::Cell &b) { return a.column < b.column; });
        bool first = true;
        for (const Row::Cell &cell : cells) {
            out.append(first ? "[" : ",[");
            first = false;
            table::appendJsonString(out, rows.columnName(cell.column));
            out.push_back(',');
            table::appendJsonString(out, rows.row(row).cellText(cell));
            out.push_back(']');
        }
        out.append("]}\n");
    }
    return out;
}

// Excel refuses a cell longer than this many characters, counted as its
// strings count them: in UTF-16 units, so that a character beyond the Basic
// Multilingual Plane, such as an emoji, counts two.
constexpr std::size_t kMaxCellUnits = 32767;
// Columns grow with their content up to this many characters.
constexpr double kMaxColumnWidth = 60;

std::size_t utf8Characters(std::string_view text)
{
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Whether `text` starts with "_xHHHH_", which a workbook's reader takes as
// the character with the code HHHH.
bool startsWithEscape(std::string_view text)
{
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
    static constexpr std::string_view kEscapedUnderscore = "_x005F";
    std::string out;
    out.reserve(std::min(text.size(), 4 * kMaxCellUnits));
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        const bool escape = lead == '_' && startsWithEscape(text.substr(at));
        const std::size_t cost = (length == 4 ? 2 : 1) + (escape ? kEscapedUnderscore.size() : 0);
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

// The widest line of each column, in characters.
std::vector<double> columnWidths(const SubmissionRows &rows, const std::vector<std::uint32_t> &order)
{
    std::vector<double> widths(rows.columnCount(), 0);
    const auto widen = [&](std::size_t column, std::string_view text) {
        std::size_t start = 0;
        while (start <= text.size() && widths[column] < kMaxColumnWidth) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            widths[column] = std::max(widths[column], double(utf8Characters(text.substr(start, end - start))));
            start = end + 1;
        }
    };
    for (std::size_t column = 0; column < rows.columnCount(); ++column)
        widen(column, rows.columnName(column));
    widths[Received] = 19;
    for (const std::uint32_t row : order) {
        widen(Source, rows.source(row));
        for (const Row::Cell &cell : rows.row(row).cells)
            widen(cell.column, rows.row(row).cellText(cell));
    }
    for (double &width : widths)
        width = std::min(kMaxColumnWidth, width + 2);
    return widths;
}

std::string workbookError(lxw_error error) { return std::string("the workbook: ") + lxw_strerror(error); }

// A temporary file that libxlsxwriter writes to and that is removed after.
class TemporaryFile
{
public:
    TemporaryFile()
    {
        const char *folder = std::getenv("TMPDIR");
        m_path = std::string(folder && *folder ? folder : "/tmp") + "/formwren-XXXXXX.xlsx";
        const int fd = ::mkstemps(m_path.data(), 5);
        if (fd < 0)
            throw ExportError(m_path + ": " + std::strerror(errno));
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
            throw ExportError(m_path + ": " + std::strerror(errno));
        std::string bytes;
        char block[64 * 1024];
        std::size_t got;
        while ((got = std::fread(block, 1, sizeof block, file.get())) > 0)
            bytes.append(block, got);
        if (std::ferror(file.get()))
            throw ExportError(m_path + ": " + std::strerror(errno));
        return bytes;
    }

private:
    std::string m_path;
};

lxw_datetime localDateTime(std::int64_t seconds)
{
    const std::time_t time = std::time_t(seconds);
    std::tm parts{};
    localtime_r(&time, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, double(parts.tm_sec)};
}

std::string workbookOf(const SubmissionRows &rows, const std::vector<std::uint32_t> &order)
{
    const TemporaryFile file;
    // Written row by row, each row to a temporary file, so that the
    // workbook's memory stays the same whatever the number of rows.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.use_zip64 = LXW_TRUE;
    lxw_workbook *workbook = workbook_new_opt(file.path().c_str(), &options);
    if (!workbook)
        throw ExportError("the workbook cannot be made");
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, "Submissions");
    lxw_format *bold = workbook_add_format(workbook);
    format_set_bold(bold);
    lxw_format *text = workbook_add_format(workbook);
    format_set_num_format(text, "@");
    lxw_format *date = workbook_add_format(workbook);
    format_set_num_format(date, "yyyy-mm-dd hh:mm:ss");

    const std::vector<double> widths = columnWidths(rows, order);
    for (std::size_t column = 0; column < widths.size(); ++column)
        worksheet_set_column(sheet, lxw_col_t(column), lxw_col_t(column), widths[column],
                             column == Received ? date : text);
    worksheet_freeze_panes(sheet, 1, 0);

    lxw_error error = LXW_NO_ERROR;
    const auto write = [&](lxw_row_t row, std::size_t column, std::string_view cell, lxw_format *format) {
        if (cell.empty() || error != LXW_NO_ERROR)
            return;
        const std::string value = workbookText(cell);
        error = worksheet_write_string(sheet, row, lxw_col_t(column), value.c_str(), format);
    };
    for (std::size_t column = 0; column < rows.columnCount(); ++column)
        write(0, column, rows.columnName(column), bold);
    lxw_row_t sheetRow = 1;
    for (const std::uint32_t row : order) {
        if (error != LXW_NO_ERROR)
            break;
        if (rows.row(row).received != kNoTime) {
            lxw_datetime received = localDateTime(rows.row(row).received);
            error = worksheet_write_datetime(sheet, sheetRow, Received, &received, date);
        }
        write(sheetRow, Source, rows.source(row), text);
        // A cell's columns come in no order; the constant-memory writer wants
        // each row's cells left to right.
        std::vector<Row::Cell> cells = rows.row(row).cells;
        std::sort(cells.begin(), cells.end(),
                  [](const Row::Cell &a, const Row::Cell &b) { return a.column < b.column; });
        for (const Row::Cell &cell : cells)
            write(sheetRow, cell.column, rows.row(row).cellText(cell), text);
        ++sheetRow;
    }
    const lxw_error closed = workbook_close(workbook);
    if (error != LXW_NO_ERROR)
        throw ExportError(workbookError(error));
    if (closed != LXW_NO_ERROR)
        throw ExportError(workbookError(closed));
    return file.read();
}

} // namespace

std::vector<std::uint32_t> allRows(const SubmissionRows &rows)
{
    std::vector<std::uint32_t> order(rows.rowCount());
    std::iota(order.begin(), order.end(), 0u);
    return order;
}

std::string exportRows(const SubmissionRows &rows, const std::vector<std::uint32_t> &order, ExportFormat format)
{
    switch (format) {
    case ExportFormat::Csv:
        return csvOf(rows, order, table::CsvCells::Protected);
    case ExportFormat::CsvRaw:
        return csvOf(rows, order, table::CsvCells::Raw);
    case ExportFormat::JsonLines:
        return jsonLinesOf(rows, order);
    case ExportFormat::Xlsx:
        return workbookOf(rows, order);
    }
    return {};
}

} // namespace submissionset
