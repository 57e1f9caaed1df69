#include "SubmissionsModel.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <numeric>
#include <thread>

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
// The candidates are found with memchr, for the first letter in each case:
// a byte loop would make every filter keystroke scan the whole table at a
// fraction of the speed.
bool containsFolded(std::string_view text, std::string_view needle)
{
    if (needle.size() > text.size())
        return false;
    const char lower = needle.front();
    const char upper = (lower >= 'a' && lower <= 'z') ? char(lower - 32) : lower;
    const char *at = text.data();
    const char *const end = text.data() + text.size() - needle.size() + 1;
    const auto find = [&end](const char *from, char c) {
        const void *found = std::memchr(from, c, std::size_t(end - from));
        return found ? static_cast<const char *>(found) : end;
    };
    const char *nextLower = find(at, lower);
    const char *nextUpper = upper == lower ? end : find(at, upper);
    while (true) {
        at = std::min(nextLower, nextUpper);
        if (at == end)
            return false;
        std::size_t i = 1;
        while (i < needle.size() && fold(at[i]) == static_cast<unsigned char>(needle[i]))
            ++i;
        if (i == needle.size())
            return true;
        if (at == nextLower)
            nextLower = find(at + 1, lower);
        else
            nextUpper = find(at + 1, upper);
    }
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

// Eight folded bytes of `text` from `offset` on, as one number that orders
// as the bytes do; bytes past the end count as 0.
std::uint64_t foldedChunk(std::string_view text, std::size_t offset)
{
    std::uint64_t key = 0;
    for (std::size_t i = offset; i < offset + 8; ++i)
        key = (key << 8) | (i < text.size() ? fold(text[i]) : 0u);
    return key;
}

// Sorts the row numbers in [begin, end) by their texts, folded, ascending and
// stably, as compareFolded orders them: eight bytes at a time, going further
// only within runs still equal, so that nearly every comparison is of two
// numbers. A column of few distinct values (names, dates sharing a long
// start) is sorted without comparing its text again and again.
void sortByText(std::uint32_t *begin, std::uint32_t *end, const std::vector<std::string_view> &texts,
                std::size_t offset, std::vector<std::uint64_t> &keys, int depth = 0)
{
    const auto byText = [&texts](std::uint32_t a, std::uint32_t b) { return compareFolded(texts[a], texts[b]) < 0; };
    // Long equal starts (a cell of megabytes given twice) end in plain
    // comparisons rather than in a deep recursion.
    if (depth == 32) {
        std::stable_sort(begin, end, byText);
        return;
    }
    for (std::uint32_t *row = begin; row != end; ++row)
        keys[*row] = foldedChunk(texts[*row], offset);
    std::stable_sort(begin, end, [&keys](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
    for (std::uint32_t *run = begin; run != end;) {
        std::uint32_t *runEnd = run + 1;
        bool longer = texts[*run].size() > offset + 8;
        while (runEnd != end && keys[*runEnd] == keys[*run]) {
            longer = longer || texts[*runEnd].size() > offset + 8;
            ++runEnd;
        }
        if (runEnd - run > 1) {
            if (longer)
                sortByText(run, runEnd, texts, offset + 8, keys, depth + 1);
            else // equal but for trailing zero bytes, if at all: the shorter first
                std::stable_sort(run, runEnd, [&texts](std::uint32_t a, std::uint32_t b) {
                    return texts[a].size() < texts[b].size();
                });
        }
        run = runEnd;
    }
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

// Rows are made on the reading thread, in its own malloc arena, between the
// mail parser's short-lived allocations. Kept there, each row pins a piece of
// that arena, its free lists grow with the table, and reading a large mailbox
// took nearly twice the processor time the tool takes. So the rows are copied
// into this thread's memory, all of them before the originals go back to the
// reading thread's arena whole. A large row (its own mapping, not in the
// arena) is left as it is, never copied.
void keepHere(submissionset::Batch &batch)
{
    constexpr std::size_t kCopiedBelow = 64 * 1024;
    std::vector<submissionset::Row> copies;
    copies.reserve(batch.rows.size());
    for (submissionset::Row &row : batch.rows) {
        if (row.text.capacity() < kCopiedBelow)
            copies.push_back(row);
        else
            copies.push_back(std::move(row));
    }
    batch.rows = std::move(copies);
}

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
    const std::size_t newColumns = oldColumns + m_rows.newColumns(batch);
    if (newColumns > oldColumns)
        beginInsertColumns({}, int(oldColumns), int(newColumns) - 1);
    const std::uint32_t first = std::uint32_t(m_rows.rowCount());
    const std::size_t firstFile = m_rows.files().size();
    keepHere(batch);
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
    m_decided.clear();
    endResetModel();
}

void SubmissionsModel::setEncoding(const std::vector<std::uint32_t> &rows, std::optional<charset::Encoding> encoding)
{
    std::vector<std::uint32_t> changed;
    for (const std::uint32_t row : rows) {
        const charset::Encoding now = m_rows.row(row).encoding;
        const auto decided = m_decided.find(row);
        const charset::Encoding wanted = encoding ? *encoding : (decided != m_decided.end() ? decided->second : now);
        if (encoding)
            m_decided.try_emplace(row, now);
        else if (decided != m_decided.end())
            m_decided.erase(decided);
        if (wanted == now)
            continue;
        submissionset::Batch redecoded = m_rows.redecode(row, wanted);
        const std::size_t columns = m_rows.columnCount(), added = redecoded.columns.size();
        if (added > 0)
            beginInsertColumns({}, int(columns), int(columns + added) - 1);
        m_rows.replaceRow(row, std::move(redecoded));
        if (added > 0)
            endInsertColumns();
        changed.push_back(row);
    }
    if (changed.empty())
        return;
    // A row that now reads otherwise may sort elsewhere, or hold the
    // filter's text or no longer.
    if (m_sortColumn >= 0 || !m_filter.isEmpty()) {
        sort(m_sortColumn, m_sortOrder);
        return;
    }
    int first = int(m_shown.size()), last = -1;
    for (const std::uint32_t row : changed) {
        // With neither sort nor filter, every row is shown in the order read.
        first = std::min(first, int(row));
        last = std::max(last, int(row));
    }
    Q_EMIT dataChanged(index(first, 0), index(last, columnCount() - 1), {Qt::DisplayRole, Qt::ToolTipRole});
}

std::optional<charset::Encoding> SubmissionsModel::chosenEncoding(std::uint32_t row) const
{
    return m_decided.contains(row) ? std::optional(m_rows.row(row).encoding) : std::nullopt;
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

std::vector<std::uint32_t> SubmissionsModel::matching(const std::vector<std::uint32_t> &rows) const
{
    if (m_filter.isEmpty())
        return rows;
    // A filter keystroke searches every cell of the table: in a large one,
    // on every processor at once, each taking a stretch of the rows.
    constexpr std::size_t kRowsPerPart = 32768;
    const std::size_t parts = std::clamp<std::size_t>(rows.size() / kRowsPerPart, 1,
                                                      std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
    std::vector<std::vector<std::uint32_t>> found(parts);
    const auto search = [&](std::size_t part) {
        const std::size_t begin = rows.size() * part / parts, end = rows.size() * (part + 1) / parts;
        for (std::size_t i = begin; i < end; ++i) {
            if (matches(rows[i]))
                found[part].push_back(rows[i]);
        }
    };
    std::vector<std::thread> helpers;
    for (std::size_t part = 1; part < parts; ++part)
        helpers.emplace_back(search, part);
    search(0);
    for (std::thread &helper : helpers)
        helper.join();
    std::vector<std::uint32_t> kept = std::move(found[0]);
    for (std::size_t part = 1; part < parts; ++part)
        kept.insert(kept.end(), found[part].begin(), found[part].end());
    return kept;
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

    setShown(matching(narrower ? m_shown : m_sorted));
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
        // What every cell starts with (a date's year and month) decides
        // nothing: the keys begin after it.
        std::size_t common = rows.empty() ? 0 : texts[rows.front()].size();
        for (const std::uint32_t row : rows) {
            const std::string_view first = texts[rows.front()], text = texts[row];
            common = std::min(common, text.size());
            std::size_t i = 0;
            while (i < common && fold(first[i]) == fold(text[i]))
                ++i;
            common = i;
        }
        std::vector<std::uint64_t> keys(texts.size(), 0);
        sortByText(rows.data(), rows.data() + rows.size(), texts, common, keys);
        if (descending) {
            // Reversed, equal cells keep the order read, as a stable sort
            // keeps them.
            std::reverse(rows.begin(), rows.end());
            for (auto run = rows.begin(); run != rows.end();) {
                auto runEnd = run + 1;
                while (runEnd != rows.end() && compareFolded(texts[*runEnd], texts[*run]) == 0)
                    ++runEnd;
                std::reverse(run, runEnd);
                run = runEnd;
            }
        }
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
    setShown(matching(m_sorted));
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

int SubmissionsModel::shownPlaceOf(std::uint32_t row) const
{
    const auto found = std::find(m_shown.begin(), m_shown.end(), row);
    return found == m_shown.end() ? -1 : int(found - m_shown.begin());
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
