#include "SubmissionsModel.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <numeric>

namespace {

using submissionset::FixedColumns;

constexpr std::array<unsigned char, 256> kFold = [] {
    std::array<unsigned char, 256> fold{};
    for (int c = 0; c < 256; ++c)
        fold[c] = (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : static_cast<unsigned char>(c);
    return fold;
}();

unsigned char fold(char c) { return kFold[static_cast<unsigned char>(c)]; }

// Whether `text` holds `needle` (lower-case ASCII), ignoring ASCII case.
bool containsFolded(std::string_view text, std::string_view needle)
{
    if (needle.size() > text.size())
        return false;
    const unsigned char first = static_cast<unsigned char>(needle.front());
    const unsigned char upper = (first >= 'a' && first <= 'z') ? static_cast<unsigned char>(first - 32) : first;
    const char *end = text.data() + text.size() - needle.size() + 1;
    for (const char *at = text.data(); at < end; ++at) {
        const unsigned char c = static_cast<unsigned char>(*at);
        if (c != first && c != upper)
            continue;
        std::size_t i = 1;
        while (i < needle.size() && fold(at[i]) == static_cast<unsigned char>(needle[i]))
            ++i;
        if (i == needle.size())
            return true;
    }
    return false;
}

// -1, 0 or 1 as `a` sorts before, with or after `b`, ignoring ASCII case.
int compareFolded(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = fold(a[i]), y = fold(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool parseNumber(std::string_view text, double &number)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() && std::isfinite(number);
}

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

} // namespace

int SubmissionsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_shown.size()); }

int SubmissionsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.columnCount());
}

QString SubmissionsModel::cellText(std::uint32_t row, int column) const
{
    return QString::fromStdString(m_rows.cellText(m_rows.row(row), std::size_t(column)));
}

QString SubmissionsModel::shownCell(std::uint32_t row, int column, std::size_t limit) const
{
    if (column == submissionset::File || column == submissionset::Message)
        return cellText(row, column);
    const std::string_view text = m_rows.cell(row, std::size_t(column));
    if (text.size() <= limit)
        return fromUtf8(text);
    // Cut at a character's edge; the length counts characters, as the user
    // sees them.
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return fromUtf8(text.substr(0, cut)) + tr("… (%1 characters)").arg(QLocale().toString(qlonglong(characters)));
}

QVariant SubmissionsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || std::size_t(index.row()) >= m_shown.size())
        return {};
    // A cell is never laid out whole: a field of megabytes would take the
    // view seconds and gigabytes. What is shown is cut, with its length.
    if (role == Qt::DisplayRole)
        return shownCell(m_shown[std::size_t(index.row())], index.column(), kShownCellBytes);
    if (role == Qt::ToolTipRole)
        return shownCell(m_shown[std::size_t(index.row())], index.column(), kToolTipBytes);
    return {};
}

QVariant SubmissionsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || std::size_t(section) >= m_rows.columnCount())
        return {};
    return QString::fromStdString(m_rows.columnName(std::size_t(section)));
}

void SubmissionsModel::append(submissionset::Batch &&batch)
{
    const std::size_t oldColumns = m_rows.columnCount();
    const std::size_t newColumns = oldColumns + batch.columns.size();
    if (newColumns > oldColumns)
        beginInsertColumns({}, int(oldColumns), int(newColumns) - 1);
    const std::uint32_t first = std::uint32_t(m_rows.rowCount());
    const std::size_t firstFile = m_rows.files().size();
    m_rows.append(std::move(batch));
    if (newColumns > oldColumns)
        endInsertColumns();

    for (std::size_t file = firstFile; file < m_rows.files().size(); ++file)
        m_fileMatches.push_back(m_asciiFilter.empty()
                                    ? fromUtf8(m_rows.files()[file]).contains(m_filter, Qt::CaseInsensitive)
                                    : containsFolded(m_rows.files()[file], m_asciiFilter));
    std::vector<std::uint32_t> added;
    for (std::uint32_t row = first; row < m_rows.rowCount(); ++row) {
        m_sorted.push_back(row);
        if (matches(row))
            added.push_back(row);
    }
    if (added.empty())
        return;
    beginInsertRows({}, int(m_shown.size()), int(m_shown.size() + added.size()) - 1);
    m_shown.insert(m_shown.end(), added.begin(), added.end());
    endInsertRows();
}

void SubmissionsModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_sorted.clear();
    m_shown.clear();
    m_fileMatches.clear();
    endResetModel();
}

bool SubmissionsModel::matches(std::uint32_t row) const
{
    if (m_filter.isEmpty())
        return true;
    const submissionset::Row &r = m_rows.row(row);
    if (m_fileMatches[r.file])
        return true;
    if (!m_asciiFilter.empty())
        return containsFolded(r.searchText(), m_asciiFilter);
    return fromUtf8(r.searchText()).contains(m_filter, Qt::CaseInsensitive);
}

void SubmissionsModel::setFilterText(const QString &text)
{
    if (text == m_filter)
        return;
    // A filter that only grows keeps a subset of the rows shown now, so only
    // those are searched again, as happens while the user types.
    const bool narrower = text.contains(m_filter, Qt::CaseInsensitive);
    m_filter = text;
    m_asciiFilter.clear();
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        m_asciiFilter = text.toLower().toStdString();
    m_fileMatches.clear();
    for (const std::string &file : m_rows.files())
        m_fileMatches.push_back(ascii ? containsFolded(file, m_asciiFilter)
                                      : fromUtf8(file).contains(text, Qt::CaseInsensitive));

    const std::vector<std::uint32_t> &from = narrower ? m_shown : m_sorted;
    std::vector<std::uint32_t> shown;
    shown.reserve(from.size());
    for (const std::uint32_t row : from) {
        if (matches(row))
            shown.push_back(row);
    }
    setShown(std::move(shown));
}

void SubmissionsModel::setShown(std::vector<std::uint32_t> shown)
{
    beginResetModel();
    m_shown = std::move(shown);
    endResetModel();
}

std::vector<std::uint32_t> SubmissionsModel::sortedBy(int column, Qt::SortOrder order) const
{
    std::vector<std::uint32_t> rows(m_rows.rowCount());
    std::iota(rows.begin(), rows.end(), 0u);
    const bool descending = order == Qt::DescendingOrder;
    const auto sortBy = [&](auto less) {
        if (descending)
            std::stable_sort(rows.begin(), rows.end(), [&](std::uint32_t a, std::uint32_t b) { return less(b, a); });
        else
            std::stable_sort(rows.begin(), rows.end(), less);
    };

    if (column == submissionset::Message) {
        sortBy([this](std::uint32_t a, std::uint32_t b) { return m_rows.row(a).message < m_rows.row(b).message; });
        return rows;
    }
    if (column == submissionset::File) {
        // By the file's name, then the mail's number.
        std::vector<std::uint32_t> rank(m_rows.files().size());
        std::iota(rank.begin(), rank.end(), 0u);
        std::stable_sort(rank.begin(), rank.end(), [this](std::uint32_t a, std::uint32_t b) {
            return compareFolded(m_rows.files()[a], m_rows.files()[b]) < 0;
        });
        std::vector<std::uint32_t> place(rank.size());
        for (std::uint32_t i = 0; i < rank.size(); ++i)
            place[rank[i]] = i;
        sortBy([&](std::uint32_t a, std::uint32_t b) {
            const auto &x = m_rows.row(a), &y = m_rows.row(b);
            return place[x.file] != place[y.file] ? place[x.file] < place[y.file] : x.message < y.message;
        });
        return rows;
    }

    std::vector<std::string_view> texts(m_rows.rowCount());
    for (std::uint32_t row = 0; row < texts.size(); ++row)
        texts[row] = m_rows.cell(row, std::size_t(column));
    std::vector<double> numbers(texts.size(), 0);
    bool numeric = true;
    bool anyNumber = false;
    for (std::size_t row = 0; row < texts.size() && numeric; ++row) {
        if (texts[row].empty())
            continue;
        numeric = parseNumber(texts[row], numbers[row]);
        anyNumber = true;
    }
    // Empty cells come last in either order.
    std::vector<std::uint32_t> empty;
    std::erase_if(rows, [&](std::uint32_t row) {
        if (!texts[row].empty())
            return false;
        empty.push_back(row);
        return true;
    });
    if (numeric && anyNumber)
        sortBy([&](std::uint32_t a, std::uint32_t b) { return numbers[a] < numbers[b]; });
    else {
        // The first eight letters of each cell, folded, as one number: most
        // comparisons end there without touching the text.
        std::vector<std::uint64_t> prefixes(texts.size(), 0);
        for (std::size_t row = 0; row < texts.size(); ++row) {
            for (std::size_t i = 0; i < 8; ++i)
                prefixes[row] = (prefixes[row] << 8) | (i < texts[row].size() ? fold(texts[row][i]) : 0u);
        }
        sortBy([&](std::uint32_t a, std::uint32_t b) {
            if (prefixes[a] != prefixes[b])
                return prefixes[a] < prefixes[b];
            return compareFolded(texts[a], texts[b]) < 0;
        });
    }
    rows.insert(rows.end(), empty.begin(), empty.end());
    return rows;
}

void SubmissionsModel::sort(int column, Qt::SortOrder order)
{
    if (std::size_t(column) >= m_rows.columnCount() && column >= 0)
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    if (column < 0) {
        // No sort: the order read.
        m_sorted.resize(m_rows.rowCount());
        std::iota(m_sorted.begin(), m_sorted.end(), 0u);
    } else {
        m_sorted = sortedBy(column, order);
    }
    std::vector<std::uint32_t> shown;
    shown.reserve(m_shown.size());
    for (const std::uint32_t row : m_sorted) {
        if (matches(row))
            shown.push_back(row);
    }
    setShown(std::move(shown));
}

void SubmissionsModel::resort()
{
    if (m_sortColumn >= 0)
        sort(m_sortColumn, m_sortOrder);
}

QByteArray SubmissionsModel::formData(int row) const
{
    const std::string_view data = m_rows.row(m_shown.at(std::size_t(row))).formData();
    return QByteArray(data.data(), qsizetype(data.size()));
}

QString SubmissionsModel::tabSeparated(const QList<int> &rows) const
{
    const auto append = [](QString &out, const QString &cell) {
        if (cell.contains(QLatin1Char('\t')) || cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'))
            || cell.contains(QLatin1Char('"'))) {
            out += QLatin1Char('"') + QString(cell).replace(QLatin1String("\""), QLatin1String("\"\""))
                + QLatin1Char('"');
        } else {
            out += cell;
        }
    };
    QString out;
    for (int column = 0; column < columnCount(); ++column) {
        if (column > 0)
            out += QLatin1Char('\t');
        append(out, headerData(column, Qt::Horizontal).toString());
    }
    out += QLatin1Char('\n');
    for (const int row : rows) {
        for (int column = 0; column < columnCount(); ++column) {
            if (column > 0)
                out += QLatin1Char('\t');
            append(out, cellText(m_shown.at(std::size_t(row)), column));
        }
        out += QLatin1Char('\n');
    }
    return out;
}
