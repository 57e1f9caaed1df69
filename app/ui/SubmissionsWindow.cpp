#include "SubmissionsWindow.h"

#include "Error.h"
#include "FormBuilder.h"
#include "AtomicFile.h"
#include "Globals.h"
#include "MailReader.h"
#include "SourceReader.h"
#include "SubmissionsLoader.h"
#include "SubmissionsModel.h"
#include "TableExport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// How a progress bar of unknown length counts.
constexpr int kProgressSteps = 1000;
// Mail programs' mbox files are recognised by their first lines.
constexpr qint64 kRecogniseBytes = 64 * 1024;

submissionset::ExportFormat formatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xlsx"))
        return submissionset::ExportFormat::Xlsx;
    if (suffix == QLatin1String("jsonl") || suffix == QLatin1String("json"))
        return submissionset::ExportFormat::JsonLines;
    return submissionset::ExportFormat::Csv;
}

} // namespace

SubmissionsWindow::SubmissionsWindow(QWidget *parent, std::function<void(const QByteArray &)> show,
                                     CommandRunner runCommand)
    : QWidget(parent)
    , m_show(std::move(show))
    , m_runCommand(runCommand ? std::move(runCommand) : [](const std::function<void()> &steps) { steps(); })
{
    FormBuilder build(this, "SubmissionsWindow", tr("Submissions"), Qt::Window);
    m_model = new SubmissionsModel(this);
    m_loader = new SubmissionsLoader(this);
    createControls(build);
    ExportDialog = {.name = QStringLiteral("ExportDialog"),
                    .mode = QFileDialog::AcceptSave,
                    .filter = tr("CSV table (*.csv)|*.csv|JSON Lines (*.jsonl)|*.jsonl|"
                                 "Excel workbook (*.xlsx)|*.xlsx"),
                    .fileName = QStringLiteral("submissions"),
                    .defaultSuffix = QStringLiteral("csv")};

    build.connect(m_loader, &SubmissionsLoader::batchRead, &SubmissionsWindow::takeBatch);
    QObject::connect(m_loader, &SubmissionsLoader::progressed, this, [this](quint64 done, quint64 total) {
        ReadProgress->setValue(total > 0 ? int(done * kProgressSteps / total) : 0);
    });
    build.connect(m_loader, &SubmissionsLoader::finished, &SubmissionsWindow::readingEnded);
    build.connect(FilterEdit, &QLineEdit::textChanged, [this] {
        m_model->setFilterText(FilterEdit->text());
        updateStatus();
    });
    // A row chosen by click, keys or a screen reader is shown; so is the
    // first of several.
    build.connect(Table->selectionModel(), &QItemSelectionModel::selectionChanged, [this] { showCurrentRow(); });
    build.connect(m_model, &QAbstractItemModel::modelReset, [this] { updateStatus(); });
    resize(900, 520);
}

SubmissionsWindow::~SubmissionsWindow() = default;

void SubmissionsWindow::createControls(FormBuilder<SubmissionsWindow> &build)
{
    auto *filterLabel = build.add<QLabel>({"FilterLabel", tr("&Filter:"), {}});
    FilterEdit = build.add<QLineEdit>({"FilterEdit", {}, {}, tr("Filter")});
    FilterEdit->setPlaceholderText(tr("Text in any cell"));
    FilterEdit->setClearButtonEnabled(true);
    filterLabel->setBuddy(FilterEdit);

    Table = build.add<QTableView>({"Table", {}, {}, tr("Submissions")});
    Table->setModel(m_model);
    Table->setSortingEnabled(true);
    Table->horizontalHeader()->setSortIndicatorShown(true);
    Table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Table->horizontalHeader()->setDefaultSectionSize(140);
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 6);
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Table->setWordWrap(false);
    Table->setAccessibleDescription(tr("One row per form submission"));
    auto *copy = new QAction(tr("Copy"), Table);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Table->addAction(copy);
    build.connect(copy, &QAction::triggered, &SubmissionsWindow::copySelectedRows);

    // Named by what they say, which a screen reader reads.
    StatusLabel = build.add<QLabel>({"StatusLabel", QString(), {}});
    ProblemsLabel = build.add<QLabel>({"ProblemsLabel", QString(), {}});
    ProblemsLabel->setWordWrap(true);
    ProblemsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ProblemsLabel->hide();
    ReadProgress = build.add<QProgressBar>({"ReadProgress", {}, {}, tr("Reading")});
    ReadProgress->setRange(0, kProgressSteps);
    CancelButton = build.addButton({"CancelButton", tr("&Cancel"), {}}, [this] { m_loader->cancel(); });
    // The export's dialog runs a nested event loop; a table handed over
    // meanwhile waits for it, so the rows written are those it was asked for.
    ExportButton = build.addButton({"ExportButton", tr("&Export…"), {}},
                                   [this] { m_runCommand([this] { ExportButtonClick(); }); });

    auto *layout = new QVBoxLayout(this);
    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(FilterEdit, 1);
    filterRow->addWidget(ExportButton);
    layout->addLayout(filterRow);
    layout->addWidget(Table, 1);
    layout->addWidget(ProblemsLabel);
    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(StatusLabel, 1);
    statusRow->addWidget(ReadProgress);
    statusRow->addWidget(CancelButton);
    layout->addLayout(statusRow);
    formbuilder::setTabOrder({FilterEdit, ExportButton, Table, CancelButton});
}

bool SubmissionsWindow::isReading() const { return m_loader->isRunning(); }

void SubmissionsWindow::open(const QStringList &paths)
{
    m_model->clear();
    FilterEdit->clear();
    ProblemsLabel->clear();
    ProblemsLabel->hide();
    Table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    const QString first = paths.isEmpty() ? QString() : QFileInfo(paths.constFirst()).fileName();
    setWindowTitle(paths.size() == 1 ? tr("Submissions – %1").arg(first) : tr("Submissions"));
    ReadProgress->setValue(0);
    ReadProgress->show();
    CancelButton->show();
    m_counts.clear();
    m_loader->start(paths);
    updateStatus();
}

void SubmissionsWindow::takeBatch(std::shared_ptr<submissionset::Batch> batch)
{
    m_model->append(std::move(*batch));
    updateStatus();
}

void SubmissionsWindow::updateStatus()
{
    const QString count = tr("%1 of %n submissions", nullptr, m_model->totalRows()).arg(m_model->rowCount());
    StatusLabel->setText(isReading() ? count + tr(", reading…") : count + m_counts);
}

void SubmissionsWindow::readingEnded(bool completed, const QStringList &problems,
                                     const submissions::SourceCounts &counts)
{
    const QLocale locale;
    m_counts = tr("; %1 mails, %2 without a form, %3 refused")
                   .arg(locale.toString(qulonglong(counts.mails)), locale.toString(qulonglong(counts.withoutForm)),
                        locale.toString(qulonglong(counts.refused)));
    if (counts.warnings > 0)
        m_counts += tr(", %1 with warnings").arg(locale.toString(qulonglong(counts.warnings)));
    ReadProgress->hide();
    CancelButton->hide();
    m_model->resort();
    QStringList lines = problems;
    if (!completed)
        lines.prepend(tr("Reading was cancelled; the table holds what was read until then."));
    if (!lines.isEmpty()) {
        // The label lists the first of many; the rest are counted.
        constexpr qsizetype kListed = 20;
        const qsizetype more = lines.size() - kListed;
        if (more > 0) {
            lines.resize(kListed);
            lines << tr("… and %1 more").arg(QLocale().toString(qlonglong(more)));
        }
        ProblemsLabel->setText(lines.join(QLatin1Char('\n')));
        ProblemsLabel->show();
    }
    updateStatus();
}

void SubmissionsWindow::showCurrentRow()
{
    const QModelIndexList rows = Table->selectionModel()->selectedRows();
    if (rows.isEmpty() || !m_show)
        return;
    const auto first = std::min_element(rows.begin(), rows.end(),
                                        [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    m_show(m_model->formData(first->row()));
}

void SubmissionsWindow::copySelectedRows()
{
    QList<int> rows;
    for (const QModelIndex &index : Table->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    QApplication::clipboard()->setText(m_model->tabSeparated(rows));
}

void SubmissionsWindow::ExportButtonClick()
{
    const QString chosen = runFileDialog(this, ExportDialog);
    if (chosen.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(chosen);
    std::string bytes;
    try {
        bytes = submissionset::exportRows(m_model->rows(), m_model->shownRows(), formatOf(chosen));
    } catch (const submissionset::ExportError &error) {
        throw FileCreateError(tr("Cannot create file %1 (%2)").arg(shown, QString::fromUtf8(error.what())));
    }
    if (const Result<void> written = writeFileAtomically(chosen, QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        !written)
        throw FileCreateError(tr("Cannot create file %1 (%2)").arg(shown, written.error().reason));
}

bool SubmissionsWindow::wantsTable(const QStringList &paths)
{
    if (paths.size() > 1)
        return true;
    if (paths.isEmpty())
        return false;
    const QFileInfo info(paths.constFirst());
    if (info.isDir())
        return true;
    QFile file(paths.constFirst());
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(kRecogniseBytes);
    return mail::recognise(std::string_view(start.constData(), std::size_t(start.size()))) == mail::Content::Mbox;
}
