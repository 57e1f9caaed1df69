#pragma once

// The Submissions window: every form submission of a mailbox, a maildir, a
// folder or several files in one table, read on a thread of its own while
// the rows already read can be sorted, filtered, selected and copied.
// When the reading ends, the status line says what the paths held (mails,
// submissions, mails without a form, what was refused) and the problems
// list below the table says why, file by file.
// Selecting a row hands that submission's form data to the main window,
// which shows it exactly as if it had been opened alone. The selection
// follows what the main window shows: a row it did not take (the user kept
// the edits, or a text was loading) is unselected again and the row it shows
// selected, so that choosing the row again asks again. Export writes the
// rows shown, in the order shown, as CSV, JSON Lines or an Excel workbook.
//
// Each row is read in its own encoding, which its encoding cell names. The
// Encoding button and the table's context menu read the selected rows, or
// the whole table, again in another encoding (the main window's list), or
// in their own again (Automatic); the main window is handed a row with the
// encoding chosen for it, and shows the row it shows again in it.
//
// It opens beside the main window, covering none of it where the screen
// allows, and keeps its place and size in the program's settings file for
// the next start.
//
// The reading is SubmissionsLoader's, the table SubmissionsModel's; this form
// only wires them to its controls.

#include "Charset.h"
#include "FileDialogs.h"

#include <QByteArray>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace submissionset {
struct Batch;
}
namespace submissions {
struct SourceCounts;
}

class QLabel;
class QMenu;
class QLineEdit;
class StatusLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class SubmissionsLoader;
class SubmissionsModel;
template <typename Form>
class FormBuilder;

class SubmissionsWindow : public QWidget
{
    Q_OBJECT

public:
    // Runs a command of this window as one of the main window's document,
    // so that nothing handed over meanwhile changes the table under it.
    using CommandRunner = std::function<void(const std::function<void()> &)>;

    // Puts a submission's raw form data into the main window, to be shown in
    // the encoding the user chose for it (none: the one decided for it);
    // true when the main window took it (its text is now that row's, or is
    // loading).
    using ShowRow = std::function<bool(const QByteArray &, std::optional<charset::Encoding>)>;

    // `show` puts a submission into the main window; `runCommand`, when
    // given, runs Export.
    SubmissionsWindow(QWidget *parent, ShowRow show, CommandRunner runCommand = {});
    ~SubmissionsWindow() override;

    // Reads `paths` into a fresh table.
    void open(const QStringList &paths);

    QLineEdit *FilterEdit = nullptr;
    QTableView *Table = nullptr;
    // Says how many rows are shown of how many, and what the reading found;
    // a screen reader is told each change.
    ::StatusLabel *StatusLabel = nullptr;
    QLabel *ProblemsLabel = nullptr;
    QProgressBar *ReadProgress = nullptr;
    QPushButton *CancelButton = nullptr;
    QPushButton *ExportButton = nullptr;
    // The Encoding button's menu: its two submenus, also in the table's
    // context menu, choose for the selected rows or for the whole table.
    QPushButton *EncodingButton = nullptr;
    QMenu *SelectedEncodingMenu = nullptr;
    QMenu *TableEncodingMenu = nullptr;
    FileDialogSettings ExportDialog;

    SubmissionsModel *model() const { return m_model; }
    bool isReading() const;

    // Whether the dropped or named `paths` want this window rather than the
    // main window's editor: several files, a folder, or an mbox file.
    static bool wantsTable(const QStringList &paths);

    // What the main window tells of its text. It shows something that is no
    // row of this table (another file, an emptied text): no row is selected.
    void mainWindowShowsOther();
    // The row it took last did not finish loading: the text shown before
    // is back, and so is the selection of its row.
    void chosenRowCancelled();

    void ExportButtonClick();
    void copySelectedRows();
    // Reads the selected rows, or every row, again in `encoding`, or in
    // each one's own (none).
    void setRowsEncoding(bool wholeTable, std::optional<charset::Encoding> encoding);

    // Where the window's place is kept: section and key of formwren.ini,
    // the value "LEFT,TOP,WIDTH,HEIGHT" (the frame's corner, the inner size).
    static constexpr const char *kPlaceSection = "Submissions window";
    static constexpr const char *kPlaceKey = "place";

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void createControls(FormBuilder<SubmissionsWindow> &build);
    QMenu *createEncodingMenu(FormBuilder<SubmissionsWindow> &build, const QString &title, bool wholeTable);
    void updateEncodingCommands();
    void takeBatch(std::shared_ptr<submissionset::Batch> batch);
    void updateStatus();
    void showCurrentRow();
    // Selects the row the main window shows, or none, without handing it
    // over again.
    void selectShownRow();
    void readingEnded(bool completed, const QStringList &problems, const submissions::SourceCounts &counts);
    // Puts the window where it was last time, else beside the main window.
    void place();
    void rememberPlace();

    SubmissionsModel *m_model = nullptr;
    SubmissionsLoader *m_loader = nullptr;
    ShowRow m_show;
    // The row (an index into the model's rows) the main window shows, and
    // the one it showed before it.
    std::optional<std::uint32_t> m_shownRow;
    std::optional<std::uint32_t> m_previousRow;
    bool m_selecting = false;
    // Whether the window has had its place on the screen.
    bool m_placed = false;
    CommandRunner m_runCommand;
    // What the last reading found, for the status line; empty while reading.
    QString m_counts;
};
