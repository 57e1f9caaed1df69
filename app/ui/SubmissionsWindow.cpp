#include "SubmissionsWindow.h"

#include "EncodingMenu.h"
#include "Error.h"
#include "FormBuilder.h"
#include "FormPlacement.h"
#include "IniFile.h"
#include "AtomicFile.h"
#include "Globals.h"
#include "Language.h"
#include "MailReader.h"
#include "NativePath.h"
#include "SourceReader.h"
#include "StatusLabel.h"
#include "SubmissionsLoader.h"
#include "SubmissionsModel.h"
#include "TableExport.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {

// How a progress bar of unknown length counts.
constexpr int kProgressSteps = 1000;
// Mail programs' mbox files are recognised by their first lines.
constexpr qint64 kRecogniseBytes = 64 * 1024;
// The window's size the first time, the least it is made to fit beside the
// main window, and the room left between the two.
constexpr QSize kFirstSize(900, 520);
constexpr QSize kLeastSize(480, 300);
constexpr int kGapToMainWindow = 8;

// The place kept in the settings.
std::optional<QRect> keptPlace()
{
    const QString kept = TIniFile(QStringLiteral("formwren.ini"))
                             .ReadString(QString::fromLatin1(SubmissionsWindow::kPlaceSection),
                                         QString::fromLatin1(SubmissionsWindow::kPlaceKey), QString());
    const QStringList parts = kept.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (numbers[2] <= 0 || numbers[3] <= 0)
        return std::nullopt;
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

submissionset::ExportFormat formatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xlsx"))
        return submissionset::ExportFormat::Xlsx;
    if (suffix == QLatin1String("jsonl") || suffix == QLatin1String("json"))
        return submissionset::ExportFormat::JsonLines;
    return submissionset::ExportFormat::Csv;
}

// The file column: paths that share a long start (one folder's files) are
// told apart by their ends, so a path too long for the column loses its
// middle. The tooltip, copy and the exports take it whole.
class MiddleElided : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = Qt::ElideMiddle;
    }
};

// A window of its own is a frame with its title to a screen reader; Qt
// takes a plain widget for a part of another window.
QAccessibleInterface *windowAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("SubmissionsWindow") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

SubmissionsWindow::SubmissionsWindow(QWidget *parent, ShowRow show, CommandRunner runCommand)
    : QWidget(parent)
    , m_show(std::move(show))
    , m_runCommand(runCommand ? std::move(runCommand) : [](const std::function<void()> &steps) { steps(); })
{
    static const bool accessible = [] {
        QAccessible::installFactory(windowAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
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
    build.connect(Table->selectionModel(), &QItemSelectionModel::selectionChanged, [this] {
        updateEncodingCommands();
        showCurrentRow();
    });
    // A sort or a filter keeps the row shown selected where it went.
    build.connect(m_model, &QAbstractItemModel::modelReset, [this] {
        updateStatus();
        selectShownRow();
    });
    resize(kFirstSize);
}

SubmissionsWindow::~SubmissionsWindow()
{
    // Open when the program ends: its place is kept for the next start. A
    // settings file that cannot be written then costs only that.
    if (isVisible()) {
        try {
            rememberPlace();
        } catch (const std::exception &) {}
    }
}

void SubmissionsWindow::showEvent(QShowEvent *event)
{
    // The form was centred as every form is; the first time, this window
    // goes where it belongs instead.
    QWidget::showEvent(event);
    if (!m_placed)
        place();
}

void SubmissionsWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Not when the window is minimised: it keeps its place then.
    if (m_placed && !isMinimized())
        commandguard::run([this] { rememberPlace(); });
}

void SubmissionsWindow::place()
{
    m_placed = true;
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // Until the window is on the screen, the frame the window manager adds
    // to it is not known, and a move places the window's inside: the place
    // is the inside's, kept and given so. The frame is taken to be the main
    // window's.
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect ownerFrame = owner ? owner->frameGeometry() : QRect();
    const QMargins frameMargins = owner
        ? QMargins(owner->geometry().left() - ownerFrame.left(), owner->geometry().top() - ownerFrame.top(),
                   ownerFrame.right() - owner->geometry().right(), ownerFrame.bottom() - owner->geometry().bottom())
        : QMargins();
    if (const std::optional<QRect> kept = keptPlace()) {
        // A place kept on a screen that is no longer there comes onto this one.
        const QScreen *keptOn = QGuiApplication::screenAt(kept->center());
        const QRect area = (keptOn ? keptOn : screen)->availableGeometry();
        const QRect inside = keptOnScreen(kept->marginsAdded(frameMargins), area).marginsRemoved(frameMargins);
        resize(inside.size());
        move(inside.topLeft());
        return;
    }
    if (!owner || !owner->isVisible() || !screen)
        return;
    const QSize frameExtra(frameMargins.left() + frameMargins.right(), frameMargins.top() + frameMargins.bottom());
    const QRect frame = besideOwner(ownerFrame, size() + frameExtra, screen->availableGeometry(),
                                    kLeastSize + frameExtra, kGapToMainWindow);
    const QRect inside = frame.marginsRemoved(frameMargins);
    resize(inside.size());
    move(inside.topLeft());
}

void SubmissionsWindow::rememberPlace()
{
    const QPoint corner = geometry().topLeft();
    TIniFile(QStringLiteral("formwren.ini"))
        .WriteString(QString::fromLatin1(kPlaceSection), QString::fromLatin1(kPlaceKey),
                     QStringLiteral("%1,%2,%3,%4").arg(corner.x()).arg(corner.y()).arg(width()).arg(height()));
}

void SubmissionsWindow::createControls(FormBuilder<SubmissionsWindow> &build)
{
    auto *filterLabel = build.add<QLabel>({"FilterLabel", tr("&Filter:"), {}});
    FilterEdit = build.add<QLineEdit>({"FilterEdit", {}, {}, tr("Filter")});
    FilterEdit->setPlaceholderText(tr("Text in any cell"));
    FilterEdit->setClearButtonEnabled(true);
    // Qt's clear button has no name of its own.
    for (QToolButton *button : FilterEdit->findChildren<QToolButton *>())
        button->setAccessibleName(tr("Clear filter"));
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
    Table->setItemDelegateForColumn(submissionset::File, new MiddleElided(Table));
    // Tab leaves the table, as it leaves every other control; the arrow
    // keys move between cells.
    Table->setTabKeyNavigation(false);
    Table->setAccessibleDescription(tr("One row per form submission"));
    auto *copy = new QAction(tr("Copy"), Table);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Table->addAction(copy);
    build.connect(copy, &QAction::triggered, &SubmissionsWindow::copySelectedRows);
    // The encoding of the selected rows or of every row, from the Encoding
    // button or the table's context menu (a click or the Menu key).
    SelectedEncodingMenu = createEncodingMenu(build, tr("&Selected rows"), false);
    SelectedEncodingMenu->setObjectName(QStringLiteral("SelectedEncodingMenu"));
    TableEncodingMenu = createEncodingMenu(build, tr("&Whole table"), true);
    TableEncodingMenu->setObjectName(QStringLiteral("TableEncodingMenu"));
    auto *separator = new QAction(Table);
    separator->setSeparator(true);
    Table->addAction(separator);
    Table->addAction(SelectedEncodingMenu->menuAction());
    Table->addAction(TableEncodingMenu->menuAction());
    Table->setContextMenuPolicy(Qt::ActionsContextMenu);
    EncodingButton = build.add<QPushButton>({"EncodingButton", tr("E&ncoding"), {}});
    auto *encodingMenu = new QMenu(EncodingButton->text(), EncodingButton);
    encodingmenu::nameByTitle(encodingMenu);
    encodingMenu->addMenu(SelectedEncodingMenu);
    encodingMenu->addMenu(TableEncodingMenu);
    EncodingButton->setMenu(encodingMenu);

    // Named by what they say, which a screen reader reads.
    StatusLabel = build.add<::StatusLabel>({"StatusLabel", QString(), {}, tr("Table status")});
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
    filterRow->addWidget(EncodingButton);
    filterRow->addWidget(ExportButton);
    layout->addLayout(filterRow);
    layout->addWidget(Table, 1);
    layout->addWidget(ProblemsLabel);
    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(StatusLabel, 1);
    statusRow->addWidget(ReadProgress);
    statusRow->addWidget(CancelButton);
    layout->addLayout(statusRow);
    formbuilder::setTabOrder({FilterEdit, EncodingButton, ExportButton, Table, CancelButton});
    updateEncodingCommands();
}

QMenu *SubmissionsWindow::createEncodingMenu(FormBuilder<SubmissionsWindow> &build, const QString &title,
                                             bool wholeTable)
{
    auto *menu = new QMenu(title, this);
    encodingmenu::nameByTitle(menu);
    build.addAction(menu, tr("&Automatic"), [this, wholeTable] { setRowsEncoding(wholeTable, std::nullopt); });
    menu->addSeparator();
    encodingmenu::addEncodings(menu, [&](QMenu *into, const QString &name, charset::Encoding encoding) {
        build.addAction(into, name, [this, wholeTable, encoding] { setRowsEncoding(wholeTable, encoding); });
    });
    return menu;
}

void SubmissionsWindow::updateEncodingCommands()
{
    // Rows still to come would keep their own: the whole table waits for
    // the reading to end.
    SelectedEncodingMenu->menuAction()->setEnabled(Table->selectionModel()->hasSelection());
    TableEncodingMenu->menuAction()->setEnabled(!isReading() && m_model->totalRows() > 0);
}

void SubmissionsWindow::setRowsEncoding(bool wholeTable, std::optional<charset::Encoding> encoding)
{
    std::vector<std::uint32_t> selected;
    for (const QModelIndex &index : Table->selectionModel()->selectedRows())
        selected.push_back(m_model->rowAt(index.row()));
    std::vector<std::uint32_t> rows = selected;
    if (wholeTable) {
        if (isReading())
            return;
        rows.resize(std::size_t(m_model->totalRows()));
        std::iota(rows.begin(), rows.end(), 0u);
    }
    const bool reshow = m_shownRow && std::find(rows.begin(), rows.end(), *m_shownRow) != rows.end()
        && m_model->chosenEncoding(*m_shownRow) != encoding;
    m_model->setEncoding(rows, encoding);
    {
        // A sort or filter applied again keeps the rows selected.
        const QScopedValueRollback selecting(m_selecting, true);
        QItemSelection selection;
        for (const std::uint32_t row : selected) {
            if (const int place = m_model->shownPlaceOf(row); place >= 0)
                selection.select(m_model->index(place, 0), m_model->index(place, m_model->columnCount() - 1));
        }
        Table->selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // The main window shows its row again, in the encoding now chosen.
    if (reshow && m_show) {
        const std::uint32_t row = *m_shownRow;
        const std::string_view formData = m_model->rows().row(row).formData();
        if (m_show(QByteArray(formData.data(), qsizetype(formData.size())), m_model->chosenEncoding(row)))
            m_previousRow = row;
    }
}

bool SubmissionsWindow::isReading() const { return m_loader->isRunning(); }

void SubmissionsWindow::open(const QStringList &paths)
{
    m_model->clear();
    m_shownRow.reset();
    m_previousRow.reset();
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
    updateEncodingCommands();
}

void SubmissionsWindow::takeBatch(std::shared_ptr<submissionset::Batch> batch)
{
    m_model->append(std::move(*batch));
    updateStatus();
}

void SubmissionsWindow::updateStatus()
{
    const QString count = tr("%1 of %n submissions", nullptr, m_model->totalRows()).arg(m_model->rowCount());
    StatusLabel->showStatus(isReading() ? count + tr(", reading…") : count + m_counts);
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
    updateEncodingCommands();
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
    if (m_selecting)
        return;
    const QModelIndexList rows = Table->selectionModel()->selectedRows();
    if (rows.isEmpty() || !m_show)
        return;
    const auto first = std::min_element(rows.begin(), rows.end(),
                                        [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    const std::uint32_t chosen = m_model->rowAt(first->row());
    // More rows selected around the one shown change nothing.
    if (chosen == m_shownRow)
        return;
    if (m_show(m_model->formData(first->row()), m_model->chosenEncoding(chosen))) {
        m_previousRow = m_shownRow;
        m_shownRow = chosen;
    }
    // While the main window asked, the selection may have moved again; it
    // ends on the row shown.
    const QModelIndexList now = Table->selectionModel()->selectedRows();
    const bool onShown = std::any_of(
        now.begin(), now.end(), [this](const QModelIndex &index) { return m_model->rowAt(index.row()) == m_shownRow; });
    if (!onShown)
        selectShownRow();
}

void SubmissionsWindow::selectShownRow()
{
    const QScopedValueRollback selecting(m_selecting, true);
    const int place = m_shownRow ? m_model->shownPlaceOf(*m_shownRow) : -1;
    if (place < 0) {
        Table->selectionModel()->clearSelection();
        return;
    }
    const QModelIndex index = m_model->index(place, 0);
    Table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Table->scrollTo(index);
}

void SubmissionsWindow::mainWindowShowsOther()
{
    m_previousRow.reset();
    if (!m_shownRow)
        return;
    m_shownRow.reset();
    selectShownRow();
}

void SubmissionsWindow::chosenRowCancelled()
{
    m_shownRow = m_previousRow;
    m_previousRow.reset();
    selectShownRow();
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
        throw FileCreateError(tr("Cannot create file %1 (%2)").arg(shown, language::shown(error.reason())));
    }
    if (const Result<void> written = writeFileAtomically(chosen, QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        !written)
        throw FileCreateError(tr("Cannot create file %1 (%2)").arg(shown, written.error().reason));
    // Until the table changes, the status line says where the rows went.
    StatusLabel->setText(tr("Exported to %1").arg(nativepath::display(shown)));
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
