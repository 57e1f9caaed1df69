#pragma once

// The Submissions window: every form submission of a mailbox, a maildir, a
// folder or several files in one table, read on a thread of its own while
// the rows already read can be sorted, filtered, selected and copied.
// When the reading ends, the status line says what the paths held (mails,
// submissions, mails without a form, what was refused) and the problems
// list below the table says why, file by file.
// Selecting a row hands that submission's form data to the main window,
// which shows it exactly as if it had been opened alone. Export writes the
// rows shown, in the order shown, as CSV, JSON Lines or an Excel workbook.
//
// The reading is SubmissionsLoader's, the table SubmissionsModel's; this form
// only wires them to its controls.

#include "FileDialogs.h"

#include <QByteArray>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace submissionset {
struct Batch;
}
namespace submissions {
struct SourceCounts;
}

class QLabel;
class QLineEdit;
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

    // `show` puts a submission's raw form data into the main window;
    // `runCommand`, when given, runs Export.
    SubmissionsWindow(QWidget *parent, std::function<void(const QByteArray &)> show, CommandRunner runCommand = {});
    ~SubmissionsWindow() override;

    // Reads `paths` into a fresh table.
    void open(const QStringList &paths);

    QLineEdit *FilterEdit = nullptr;
    QTableView *Table = nullptr;
    QLabel *StatusLabel = nullptr;
    QLabel *ProblemsLabel = nullptr;
    QProgressBar *ReadProgress = nullptr;
    QPushButton *CancelButton = nullptr;
    QPushButton *ExportButton = nullptr;
    FileDialogSettings ExportDialog;

    SubmissionsModel *model() const { return m_model; }
    bool isReading() const;

    // Whether the dropped or named `paths` want this window rather than the
    // main window's editor: several files, a folder, or an mbox file.
    static bool wantsTable(const QStringList &paths);

    void ExportButtonClick();
    void copySelectedRows();

private:
    void createControls(FormBuilder<SubmissionsWindow> &build);
    void takeBatch(std::shared_ptr<submissionset::Batch> batch);
    void updateStatus();
    void showCurrentRow();
    void readingEnded(bool completed, const QStringList &problems, const submissions::SourceCounts &counts);

    SubmissionsModel *m_model = nullptr;
    SubmissionsLoader *m_loader = nullptr;
    std::function<void(const QByteArray &)> m_show;
    CommandRunner m_runCommand;
    // What the last reading found, for the status line; empty while reading.
    QString m_counts;
};
