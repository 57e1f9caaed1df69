#pragma once

// The table of the Submissions window: a model over SubmissionRows that keeps
// no cell of its own. Each cell is made from the row's text when the view
// asks for it, so the model costs a few bytes a row beside the rows.
//
// Sorting and the filter are the model's own, not a proxy's: a proxy would
// ask for every cell as a QVariant, which on 100,000 rows is far too slow.
// The model keeps every row in the sorted order, and the rows shown: those of
// the sorted order that hold the filter's text in any cell
// (case-insensitive). File sorts by the file, then the mail's number;
// a column whose every non-empty cell is a number as numbers, every other
// column (date too: it is written YYYY-MM-DDTHH:MM:SSZ) as text, ignoring
// case; empty cells last either way; ties keep the order read.
//
// A cell longer than a screenful is shown cut, with its length: the view
// never lays out more of it. Copy and the exports take every cell whole.
// Rows read while a sort is in force go to the end until sorted again.
//
// A row may be read again in an encoding the user chooses (setEncoding),
// and back in the one decided for it when it was read; the view, the sort,
// the filter, copy and the exports then take the row as it now reads.

#include "SubmissionRows.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

class SubmissionsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A column of -1 puts the rows back in the order read.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Adds the rows (and columns) of `batch` at the end.
    void append(submissionset::Batch &&batch);
    void clear();
    // Shows only the rows holding `text`; an empty text shows every row.
    void setFilterText(const QString &text);
    // Sorts again by the last sort, taking in the rows read since.
    void resort();

    int totalRows() const { return int(m_rows.rowCount()); }
    const submissionset::SubmissionRows &rows() const { return m_rows; }
    // The rows shown, as indices into rows(), in the order shown.
    const std::vector<std::uint32_t> &shownRows() const { return m_shown; }
    // The raw form data of the shown row `row`.
    QByteArray formData(int row) const;
    // The index into rows() of the shown row `row`, and back: the place
    // among the rows shown of rows()'s `row`, or -1 when it is not shown.
    std::uint32_t rowAt(int row) const { return m_shown.at(std::size_t(row)); }
    int shownPlaceOf(std::uint32_t row) const;
    // The shown rows `rows` (in the order given) as tab-separated text with
    // a header line; a cell holding a tab, a line break or a quote is quoted.
    QString tabSeparated(const QList<int> &rows) const;

    // Reads `rows` (indices into rows()) again in `encoding`, or, given
    // none, in the encoding decided for each when it was read. A sort or a
    // filter in force is applied again (a reset); otherwise the rows change
    // in place.
    void setEncoding(const std::vector<std::uint32_t> &rows, std::optional<charset::Encoding> encoding);
    // The encoding the user chose for rows()'s `row`; none while the row is
    // read in its own.
    std::optional<charset::Encoding> chosenEncoding(std::uint32_t row) const;

private:
    // What of a cell is shown, in UTF-8 bytes at most; the tooltip shows more.
    static constexpr std::size_t kShownCellBytes = 300;
    static constexpr std::size_t kToolTipBytes = 3000;

    QString cellText(std::uint32_t row, int column) const;
    QString shownCell(std::uint32_t row, int column, std::size_t limit) const;
    bool matches(std::uint32_t row) const;
    // Those of `rows` the filter keeps, in their order.
    std::vector<std::uint32_t> matching(const std::vector<std::uint32_t> &rows) const;
    std::vector<std::uint32_t> sortedBy(int column, Qt::SortOrder order) const;
    void setShown(std::vector<std::uint32_t> shown);

    submissionset::SubmissionRows m_rows;
    std::vector<std::uint32_t> m_sorted;
    std::vector<std::uint32_t> m_shown;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QString m_filter;
    // The filter as lower-case UTF-8 when it is ASCII, which is searched
    // byte-wise; empty for a filter of other letters.
    std::string m_asciiFilter;
    // Per file: whether its name holds the filter.
    std::vector<bool> m_fileMatches;
    // The encoding decided for each row read in one the user chose.
    std::unordered_map<std::uint32_t, charset::Encoding> m_decided;
};
