/*
 * Drives the main window and the Submissions window the way a user would, by drops, menu entries,
 * key presses and clicks, and checks the table, the status line, the clipboard, the exported files
 * and the main window's editor. The tests work on the one global Form1 and get the table through
 * openedWindow(), which waits until the paths have been read; only then do row counts and indices
 * hold still. Modal dialogs stop the code that opens them, so an answer to a dialog is set up
 * before the step that brings it up. The fixture's files and the temporary folder are shared by
 * all tests, while the program state is started and ended around each one.
 */
#include "Application.h"
#include "ByteTextEdit.h"
#include "Globals.h"
#include "SubmissionSetFixture.h"
#include "SubmissionsModel.h"
#include "StatusLabel.h"
#include "SubmissionsWindow.h"
#include "TestFiles.h"
#include "TestProgram.h"
#include "TestSupport.h"
#include "Unit1.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QUrl>

using submissionfixtures::SubmissionSet;

namespace {

// Drops `paths` on the main window's editor as a file manager would.
void drop(const QStringList &paths)
{
    // The paths travel as file URLs, which is the form a file manager's drag carries. The drop
    // goes to the viewport because a scrolling editor takes its drops there, not on its frame.
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    mime.setUrls(urls);
    Form1->show();
    testsupport::dropOn(Form1->RichEdit1->viewport(), mime);
}

// Gives null both when no window was opened and when reading has not ended within ten seconds, so
// callers check the pointer before they use it.
SubmissionsWindow *openedWindow()
{
    SubmissionsWindow *window = Form1->submissionsWindow();
    if (!window)
        return nullptr;
    // Rows come from the reading thread through the message loop.
    QDeadlineTimer deadline(10000);
    // qWait() runs the message loop between looks at the flag. Merely sleeping here would hold
    // back the very rows being waited for.
    while (window->isReading() && !deadline.hasExpired())
        QTest::qWait(10);
    // Asks the window again instead of the deadline, so a read that ends just as the time runs out
    // still counts.
    return window->isReading() ? nullptr : window;
}

} // namespace

// The Submissions window on its own: how it opens, filters, sorts, copies
// and exports.
class TestSubmissionsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each data row too, not just around each test
    // function. The _data functions run before init(), so they may use m_set but must not touch
    // Form1.
    void init();
    void cleanup();
    void opensFromDropsOfFoldersMailboxesAndSeveralFiles_data();
    void opensFromDropsOfFoldersMailboxesAndSeveralFiles();
    void opensFromTheMenuWithAFolderChosen();
    void opensFromATableStartsPaths();
    void filtersAsTypedAndCountsInTheStatusLine();
    void copiesTheSelectedRowsAsTabSeparatedText();
    void exportsTheShownRowsInTheShownOrder_data();
    void exportsTheShownRowsInTheShownOrder();
    void aNameWithoutASuffixTakesTheTypeChosen_data();
    void aNameWithoutASuffixTakesTheTypeChosen();
    void isATableWithNamedHeadersToAScreenReader();
    void theSelectionFollowsTheRowTheMainWindowShows();
    void pathsTooLongForTheirColumnShowTheirEnds();
    void readsRowsInTheEncodingChosenAndHandsItOver();

private:
    // Made once with the test object, so files written here by one test are still there for the
    // next. A test that lists a folder needs a new one inside it.
    QTemporaryDir m_dir;
    testsupport::ProgramState m_program;
    // A member because the _data functions put its paths into their rows and the tests open them
    // later. The expected counts rest on its contents (two rows each from the mbox, the maildir
    // and the saved folder), so no test may change its files.
    SubmissionSet m_set;
};

void TestSubmissionsWindow::init() { m_program.start(m_dir.path()); }

void TestSubmissionsWindow::cleanup() { m_program.end(); }

void TestSubmissionsWindow::opensFromDropsOfFoldersMailboxesAndSeveralFiles_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<int>("rows");
    QTest::newRow("a folder") << QStringList{m_set.saved()} << 2;
    QTest::newRow("a maildir") << QStringList{m_set.maildir()} << 2;
    QTest::newRow("an mbox") << QStringList{m_set.mbox()} << 2;
    // One row from the single attachment and two from the mbox make 3.
    QTest::newRow("several files") << QStringList{m_set.savedAttachment(), m_set.mbox()} << 3;
}

void TestSubmissionsWindow::opensFromDropsOfFoldersMailboxesAndSeveralFiles()
{
    QFETCH(QStringList, paths);
    QFETCH(int, rows);
    // Text put in the editor beforehand shows at the end that the drop opened the table and did
    // not load anything into the editor.
    Form1->RichEdit1->setBytes("keep+me");
    drop(paths);
    SubmissionsWindow *window = openedWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->model()->rowCount(), rows);
    QTRY_VERIFY(!window->isReading());
    // arg() replaces both %1 marks with the same number, so 3 rows give "3 of 3 submissions; ".
    // The counts that follow depend on what was dropped and are left out here.
    QVERIFY2(window->StatusLabel->text().startsWith(QStringLiteral("%1 of %1 submissions; ").arg(rows)),
             qPrintable(window->StatusLabel->text()));
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("keep+me"));
}

void TestSubmissionsWindow::opensFromATableStartsPaths()
{
    // `formwren --table inbox.mbox maildir saved`, or a later start's that
    // gave up waiting for the first instance.
    testsupport::ProgramState::haveRunBefore();
    // The paths are set before the window is shown, and the startup work is waited for before the
    // table is asked for: openedWindow() waits for reading to end, but not for a window to appear.
    StartupTable = {m_set.mbox(), m_set.maildir(), m_set.saved()};
    Form1->show();
    QTRY_VERIFY(Form1->startupWorkDone());
    SubmissionsWindow *window = openedWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->model()->rowCount(), 6);
    QCOMPARE(window->windowTitle(), QStringLiteral("Submissions"));
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray());
}

void TestSubmissionsWindow::opensFromTheMenuWithAFolderChosen()
{
    // The dialog runs inside trigger(), so the answer has to be waiting by then. That is also why
    // answered() can be checked right after trigger() without a wait.
    testsupport::ModalAnswer answer(
        [this](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            // Pressing Open on a folder takes the folder.
            testsupport::typeAndAccept(dialog, m_set.path());
        },
        "QFileDialog");
    Form1->loadmailbox1->trigger();
    QVERIFY(answer.answered());
    SubmissionsWindow *window = openedWindow();
    QVERIFY(window);
    // The mbox's two forms, the maildir's two mails, the saved folder's two
    // files: a folder is read at any depth, mailboxes by their content.
    QTRY_VERIFY(!window->isReading());
    QCOMPARE(window->model()->totalRows(), 6);
}

void TestSubmissionsWindow::filtersAsTypedAndCountsInTheStatusLine()
{
    drop({m_set.mbox(), m_set.maildir(), m_set.saved()});
    SubmissionsWindow *window = openedWindow();
    QVERIFY(window);
    QTest::keyClicks(window->FilterEdit, QStringLiteral("EXAMPLE.ORG"));
    // This part counts what was read, not what is shown, so it stays the same under each filter
    // below. Of the 6 mails one has no form, which leaves 5 rows with a sender; the sixth row is
    // an attachment saved without its mail.
    const QString counts = QStringLiteral(" submissions; 6 mails, 1 without a form, 0 refused");
    // The 5 rows with a sender match, although the addresses are in small letters and the filter
    // was typed in capitals. The line is compared without waiting, so the filter must have been
    // applied by the time the key clicks return.
    QCOMPARE(window->StatusLabel->text(), QStringLiteral("5 of 6") + counts);
    // The keys add to the text already there, so the filter is now "EXAMPLE.ORG nothing", which no
    // cell holds.
    QTest::keyClicks(window->FilterEdit, QStringLiteral(" nothing"));
    QCOMPARE(window->StatusLabel->text(), QStringLiteral("0 of 6") + counts);
    window->FilterEdit->clear();
    QCOMPARE(window->StatusLabel->text(), QStringLiteral("6 of 6") + counts);
}

void TestSubmissionsWindow::copiesTheSelectedRowsAsTabSeparatedText()
{
    drop({m_set.maildir()});
    SubmissionsWindow *window = openedWindow();
    QVERIFY(window);
    window->Table->selectAll();
    window->copySelectedRows();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    // Only the maildir was read, so the eight fixed columns are followed by just the fields its
    // forms have. Reading the mbox or the saved folder as well would add columns here.
    QCOMPARE(lines.value(0),
             QStringLiteral("file\tmessage\tdate\tfrom\tsubject\tattachment\tencoding\tdate_origin\t"
                            "field:name\tfield:age"));
    QCOMPARE(lines.value(1),
             m_set.maildir()
                 + QStringLiteral("/cur/1.host:2,S\t1\t2026-12-16T12:00:00Z\t"
                                  "cy@example.org\tThird\tPostdata.att\twindows-1252\theader\tCy\t9"));
    QCOMPARE(lines.size(), 4); // the header, two rows, the empty rest
}

void TestSubmissionsWindow::exportsTheShownRowsInTheShownOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArrayList>("holds");
    // Bo's row has a name, three empty cells (colour, pet, second pet), the age 10 and the note.
    // The note =HYPERLINK("x") gets an apostrophe in front, so that a spreadsheet takes it as
    // text, and CSV then doubles its quotes and puts quotes around the cell.
    QTest::newRow("CSV, its formulas defused")
        << QStringLiteral("out.csv")
        << QByteArray("file,message,date,from,subject,attachment,encoding,date_origin,field:name,field:colour,"
                      "field:pet,field[2]:pet,field:age,field:note\r\n")
        << QByteArrayList{",Bo,,,,10,\"'=HYPERLINK(\"\"x\"\")\"\r\n"};
    // Here the note keeps its leading = with no apostrophe; only its quotes are escaped, as JSON
    // needs.
    QTest::newRow("JSON Lines") << QStringLiteral("out.jsonl") << QByteArray("{\"file\":")
                                << QByteArrayList{"[\"note\",\"=HYPERLINK(\\\"x\\\")\"]"};
    // A workbook is a ZIP archive: it starts with the ZIP signature, and the names of its entries
    // stand uncompressed, so the sheet's path can be found in the raw bytes.
    QTest::newRow("an Excel workbook") << QStringLiteral("out.xlsx") << QByteArray("PK\x03\x04")
                                       << QByteArrayList{"xl/worksheets/sheet1.xml"};
}

void TestSubmissionsWindow::exportsTheShownRowsInTheShownOrder()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    QFETCH(QByteArrayList, holds);
    drop({m_set.mbox(), m_set.saved()});
    SubmissionsWindow *window = openedWindow();
    QVERIFY(window);
    // Sorted by name, last first, and without Eve, who sent no mail.
    window->Table->sortByColumn(int(submissionset::FixedColumns), Qt::DescendingOrder); // field:name
    // The four rows sorted by name downwards are Fa, Eve, Bo, Ana. The filter then takes out Eve,
    // whose row has no sender address, and leaves Fa, Bo, Ana to be exported.
    QTest::keyClicks(window->FilterEdit, QStringLiteral("example.org"));
    const QString path = m_dir.filePath(name);
    testsupport::ModalAnswer answer([path](QWidget *w) { testsupport::typeAndAccept(w, path); }, "QFileDialog");
    window->ExportButton->click();
    QVERIFY(answer.answered());
    const QByteArray written = testsupport::fileBytes(path);
    QVERIFY2(written.startsWith(start), written.left(200).constData());
    for (const QByteArray &part : holds)
        QVERIFY2(written.contains(part), part.constData());
    // The names must stand in the file in the order of the table, Fa before Bo before Ana, and the
    // row hidden by the filter must not be written.
    if (name.endsWith(QLatin1String(".csv"))) {
        QVERIFY(written.indexOf(",Fa") < written.indexOf(",Bo,"));
        QVERIFY(written.indexOf(",Bo,") < written.indexOf(",Ana,"));
        QVERIFY(!written.contains(",Eve,"));
    }
}

void TestSubmissionsWindow::aNameWithoutASuffixTakesTheTypeChosen_data()
{
    // How often Down is pressed in the dialog's box of file types, starting from the first: 0
    // stays on CSV, 1 reaches JSON Lines, 2 the workbook. The numbers follow the order of the
    // types in the dialog and change with it.
    QTest::addColumn<int>("typesDown");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("no type chosen: CSV") << 0 << QStringLiteral("chosen.csv") << QByteArray("file,");
    QTest::newRow("JSON Lines") << 1 << QStringLiteral("chosen.jsonl") << QByteArray("{\"file\":");
    QTest::newRow("an Excel workbook") << 2 << QStringLiteral("chosen.xlsx") << QByteArray("PK\x03\x04");
}

void TestSubmissionsWindow::aNameWithoutASuffixTakesTheTypeChosen()
{
    QFETCH(int, typesDown);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    drop({m_set.maildir()});
    SubmissionsWindow *window = openedWindow();
    QVERIFY(window);
    // A new folder for each data row, its X's replaced by a unique ending. In a shared folder the
    // file of an earlier row would turn up in the listing below.
    const QTemporaryDir rowFolder(m_dir.filePath(QStringLiteral("types-XXXXXX")));
    const QString folder = rowFolder.path();
    // The box is found by the object name it has in Qt's own file dialog, so this works only with
    // that dialog and not with the platform's.
    testsupport::ModalAnswer answer(
        [&](QWidget *w) {
            // The type is chosen as a user does, with the keys on the box.
            auto *types = w->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            for (int down = 0; down < typesDown; ++down)
                QTest::keyClick(types, Qt::Key_Down);
            // The name is typed without a suffix and after the type was chosen, so the type is all
            // that can decide the suffix.
            testsupport::typeAndAccept(w, folder + QStringLiteral("/chosen"));
        },
        "QFileDialog");
    window->ExportButton->click();
    QVERIFY(answer.answered());
    // Comparing the whole listing also catches a second file, or one written as plain "chosen".
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{written});
    QVERIFY(testsupport::fileBytes(QDir(folder).filePath(written)).startsWith(start));
}

void TestSubmissionsWindow::isATableWithNamedHeadersToAScreenReader()
{
    drop({m_set.maildir()});
    SubmissionsWindow *window = openedWindow();
    QVERIFY(window);
    QCOMPARE(window->Table->accessibleName(), QStringLiteral("Submissions"));
    QCOMPARE(window->FilterEdit->accessibleName(), QStringLiteral("Filter"));
    // The first column after the fixed ones is the first form field. Its header has to be a
    // readable name, not a bare column number.
    QCOMPARE(window->model()->headerData(int(submissionset::FixedColumns), Qt::Horizontal).toString(),
             QStringLiteral("field:name"));
}

namespace {

// The rows of `window`'s table selected, as indices of the rows shown.
QList<int> selectedRows(const SubmissionsWindow *window)
{
    QList<int> rows;
    for (const QModelIndex &index : window->Table->selectionModel()->selectedRows())
        rows << index.row();
    // The selection model lists rows by its ranges, not from top to bottom, so they are sorted to
    // be compared with a fixed list.
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

void TestSubmissionsWindow::theSelectionFollowsTheRowTheMainWindowShows()
{
    drop({m_set.mbox(), m_set.saved()});
    SubmissionsWindow *window = openedWindow();
    QVERIFY(window);
    QVERIFY(window->model()->rowCount() >= 3);
    QItemSelectionModel *selection = window->Table->selectionModel();
    // Replaces the selection with one whole row through the selection model, so the row need not
    // be scrolled into view as it would for a mouse click.
    const auto choose = [&](int row) {
        selection->select(window->model()->index(row, 0),
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    // Answers the question before replacing edits, and counts it.
    int asked = 0;
    // The caller keeps the returned object for as long as the question may come. The button is
    // captured by value because this call is over by then; the counter is captured by reference so
    // that it runs on across answers.
    const auto answering = [&](QMessageBox::StandardButton button) {
        return std::make_unique<testsupport::ModalAnswer>(
            [&asked, button](QWidget *w) {
                ++asked;
                qobject_cast<QMessageBox *>(w)->button(button)->click();
            },
            "QMessageBox");
    };
    // Marking the document as modified is what makes the main window ask before it replaces the
    // text.
    const auto editText = [] {
        Form1->RichEdit1->setBytes("typed");
        Form1->RichEdit1->document()->setModified(true);
    };

    // Edits kept: no row stays selected, and choosing the row again asks
    // again.
    editText();
    // The second round depends on the first No having cleared the selection. Had row 1 stayed
    // selected, choosing it again would change nothing, the selection model would send no signal
    // and no question would come.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        auto no = answering(QMessageBox::No);
        choose(1);
        QTRY_VERIFY(no->answered());
        QCOMPARE(asked, attempt);
        QCOMPARE(selectedRows(window), QList<int>{});
        QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("typed"));
    }
    {
        auto yes = answering(QMessageBox::Yes);
        choose(1);
        QTRY_VERIFY(yes->answered());
    }
    // The form of the row at index 1, kept to recognise it in the steps below.
    const QByteArray second = Form1->RichEdit1->bytes();
    QVERIFY(second != "typed");
    QCOMPARE(selectedRows(window), QList<int>{1});

    // With row 2 shown and edited, a No puts the selection back on row 2,
    // and it stays with that row when the table is sorted the other way.
    Form1->RichEdit1->document()->setModified(true);
    {
        // Indices count from 0: the row shown is index 1 and the one refused here is index 2, so
        // the selection has to go back to 1.
        auto no = answering(QMessageBox::No);
        choose(2);
        QTRY_VERIFY(no->answered());
    }
    QCOMPARE(selectedRows(window), QList<int>{1});
    QCOMPARE(Form1->RichEdit1->bytes(), second);
    // Sorting gives the row another index, so it is recognised afterwards by its form data.
    const QByteArray shownData = window->model()->formData(1);
    window->Table->sortByColumn(1, Qt::DescendingOrder);
    // Read without waiting: the selection must have moved with its row by the time the sort
    // returns.
    const QList<int> sorted = selectedRows(window);
    QCOMPARE(sorted.size(), 1);
    QCOMPARE(window->model()->formData(sorted.constFirst()), shownData);

    // Another text in the main window: no row is its, and the row shown
    // before can be chosen again.
    editText();
    // With the mark for edits taken off, opening the file replaces the text without a question,
    // for which no answer is set up here.
    Form1->RichEdit1->document()->setModified(false);
    Form1->openAndDecode(m_set.savedAttachment());
    QTRY_COMPARE(selectedRows(window), QList<int>{});
    asked = 0;
    // The row was shown before the file was opened. Choosing it works as a new choice only because
    // the selection was cleared in between.
    choose(sorted.constFirst());
    QTRY_COMPARE(Form1->RichEdit1->bytes(), second);
    QCOMPARE(asked, 0);
}

void TestSubmissionsWindow::pathsTooLongForTheirColumnShowTheirEnds()
{
    // Two mails of one maildir: their paths differ only at the end.
    drop({m_set.maildir()});
    SubmissionsWindow *window = openedWindow();
    QVERIFY(window);
    QCOMPARE(window->model()->rowCount(), 2);
    // A selected row is painted in other colours. Its cell would then differ from the other one
    // even if both showed the same piece of their paths.
    window->Table->clearSelection();
    window->Table->setColumnWidth(submissionset::File, 100);
    const QString first = window->model()->data(window->model()->index(0, submissionset::File)).toString();
    const QString second = window->model()->data(window->model()->index(1, submissionset::File)).toString();
    // Counts the characters both paths start with. That start has to be longer than 100 pixels can
    // show, or cells cut at their ends would differ as well and the picture would prove nothing.
    qsizetype common = 0;
    while (common < std::min(first.size(), second.size()) && first[common] == second[common])
        ++common;
    QVERIFY2(common >= 25 && first != second, qPrintable(first + QLatin1Char(' ') + second));
    // On the screen the cells differ, as the ends of the paths do.
    const QImage shown = window->Table->viewport()->grab().toImage();
    // visualRect() is given in the viewport's coordinates, which is why the picture was taken of
    // the viewport and not of the whole table.
    const auto cell = [&](int row) {
        return shown.copy(window->Table->visualRect(window->model()->index(row, submissionset::File)));
    };
    QVERIFY(!cell(0).isNull());
    QVERIFY2(cell(0) != cell(1), "the two paths look the same in their column");
    // The tooltip, the copy and the exports hold the whole path.
    QCOMPARE(window->model()->data(window->model()->index(0, submissionset::File), Qt::ToolTipRole).toString(), first);
    window->Table->selectRow(0);
    window->copySelectedRows();
    // The tab right after the path shows that the copied cell ends where the path does.
    QVERIFY(QApplication::clipboard()->text().contains(first + QLatin1Char('\t')));
}

namespace {

// The entries of `menu` and its submenus that choose something, by text.
QList<QAction *> entries(const QMenu *menu)
{
    // Goes into a submenu at the place where it stands, so the result keeps the order seen in the
    // menu; the lists compared below depend on that. The actions still belong to their menus.
    QList<QAction *> found;
    for (QAction *action : menu->actions()) {
        if (action->menu())
            found << entries(action->menu());
        else if (!action->isSeparator())
            found << action;
    }
    return found;
}

QAction *entry(const QMenu *menu, const QString &text)
{
    // Takes the first entry with exactly this text, including the & that marks its shortcut key,
    // and gives null when there is none.
    for (QAction *action : entries(menu)) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

// Short Windows-1251 forms read as Windows-1252, then in the encoding the
// user chooses for a row or the whole table, and in their own again; the
// main window shows the row it shows in the encoding chosen.
void TestSubmissionsWindow::readsRowsInTheEncodingChosenAndHandsItOver()
{
    // Neither form says which encoding it is in, so the locale has a part in how it is first read.
    // Fixing it here keeps the result the same on each machine.
    qputenv("LC_ALL", "C.UTF-8");
    // "Иван", "Петров" in cp1251, as Python's codecs write them.
    const QByteArray ivan("\xC8\xE2\xE0\xED"), petrov("\xCF\xE5\xF2\xF0\xEE\xE2");
    // The same four bytes read two ways: C8 E2 E0 ED are U+0418 U+0432 U+0430 U+043D in
    // Windows-1251 and U+00C8 U+00E2 U+00E0 U+00ED in Windows-1252.
    const QString ivanShown = QString::fromUtf8("\u0418\u0432\u0430\u043D");
    const QString petrovShown = QString::fromUtf8("\u041F\u0435\u0442\u0440\u043E\u0432");
    const QString ivan1252 = QString::fromUtf8("\u00C8\u00E2\u00E0\u00ED");
    const QTemporaryDir folder;
    testsupport::writeBytes(folder.filePath(QStringLiteral("a.att")),
                            "name=" + ivan.toPercentEncoding() + "&surname=" + petrov.toPercentEncoding());
    testsupport::writeBytes(folder.filePath(QStringLiteral("b.att")), "name=" + petrov.toPercentEncoding());
    drop({folder.path()});
    SubmissionsWindow *window = openedWindow();
    QVERIFY(window);
    SubmissionsModel *model = window->model();
    QCOMPARE(model->rowCount(), 2);
    // The order in which the folder's two files become rows is not relied on; the row of a.att is
    // found by its path, and the other row is 1 minus it.
    const int first = model->index(0, 0).data().toString().endsWith(QLatin1String("a.att")) ? 0 : 1;
    const int second = 1 - first;
    const auto encodingOf = [&](int row) { return model->index(row, submissionset::Encoding).data().toString(); };
    const auto shownText = [] { return Form1->RichEdit1->toPlainText(); };

    // One list of encodings, the main window's, in the button's menu and
    // the table's context menu.
    QStringList mainList, tableList;
    for (const QAction *action : entries(Form1->Encoding1))
        mainList << action->text();
    for (const QAction *action : entries(window->SelectedEncodingMenu))
        tableList << action->text();
    // The first entry is left out of the comparison of the two lists, and the table's own is
    // checked by itself.
    QCOMPARE(mainList.mid(1), tableList.mid(1));
    QCOMPARE(tableList.value(0), QStringLiteral("&Automatic"));
    QVERIFY(mainList.contains(QStringLiteral("Windows-1251")));
    // Under the ActionsContextMenu policy Qt builds the context menu from the widget's own
    // actions, so both menus have to be among them to appear there.
    QVERIFY(window->Table->actions().contains(window->SelectedEncodingMenu->menuAction()));
    QVERIFY(window->Table->actions().contains(window->TableEncodingMenu->menuAction()));
    QCOMPARE(window->Table->contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(window->EncodingButton->menu()->actions().contains(window->TableEncodingMenu->menuAction()));
    // With no row selected there is nothing for this menu to apply to; it comes to life with the
    // selection below.
    QVERIFY(!window->SelectedEncodingMenu->menuAction()->isEnabled());

    window->Table->selectRow(first);
    QTRY_VERIFY(shownText().contains(ivan1252));
    QVERIFY(window->SelectedEncodingMenu->menuAction()->isEnabled());

    // The selected row: read again, and shown again in the main window.
    entry(window->SelectedEncodingMenu, QStringLiteral("Windows-1251"))->trigger();
    // The table has changed as soon as trigger() returns, while the main window follows through
    // the message loop and is waited for.
    QCOMPARE(encodingOf(first), QStringLiteral("windows-1251"));
    QCOMPARE(encodingOf(second), QStringLiteral("windows-1252"));
    QTRY_VERIFY(shownText().contains(ivanShown));
    QVERIFY(shownText().contains(petrovShown));
    QCOMPARE(Form1->RichEdit1->encoding(), textcodec::Encoding::Windows1251);
    // The editor holds the encoding as the user's choice, apart from the one it reads in. An empty
    // choice means that the decision is its own, as checked further down.
    QCOMPARE(Form1->RichEdit1->declaredEncoding().chosen, std::optional(textcodec::Encoding::Windows1251));
    QCOMPARE(selectedRows(window), QList<int>{first});

    // The whole table; copy takes it as it now reads.
    entry(window->TableEncodingMenu, QStringLiteral("Windows-1251"))->trigger();
    QCOMPARE(encodingOf(second), QStringLiteral("windows-1251"));
    window->Table->selectAll();
    window->copySelectedRows();
    const QString copied = QApplication::clipboard()->text();
    // Once as the surname in a.att and once as the name in b.att.
    QCOMPARE(copied.count(petrovShown), 2);
    QVERIFY(copied.contains(ivanShown));

    // Each row's own again: the main window goes back to its own decision.
    window->Table->selectRow(first);
    // Only the first row is selected, yet both go back, since this menu works on the whole table.
    entry(window->TableEncodingMenu, QStringLiteral("&Automatic"))->trigger();
    QCOMPARE(encodingOf(first), QStringLiteral("windows-1252"));
    QCOMPARE(encodingOf(second), QStringLiteral("windows-1252"));
    QTRY_VERIFY(shownText().contains(ivan1252));
    QCOMPARE(Form1->RichEdit1->declaredEncoding().chosen, std::nullopt);

    // A row chosen later comes with the encoding chosen for it.
    window->Table->selectRow(first);
    entry(window->SelectedEncodingMenu, QStringLiteral("Windows-1251"))->trigger();
    QTRY_VERIFY(shownText().contains(ivanShown));
    window->Table->selectRow(second);
    // These are the first two bytes of b.att's name, CF E5, read as Windows-1252: the choice made
    // for the first row must not carry over to this one.
    QTRY_VERIFY(shownText().contains(QStringLiteral("\u00CF\u00E5")));
    QCOMPARE(Form1->RichEdit1->declaredEncoding().chosen, std::nullopt);
    // Back on the first row, its choice has to be there still, although a row without one was
    // shown in between.
    window->Table->selectRow(first);
    QTRY_VERIFY(shownText().contains(ivanShown));
    QCOMPARE(Form1->RichEdit1->encoding(), textcodec::Encoding::Windows1251);
}

FORMWREN_TEST_MAIN_WITH_APP(TestSubmissionsWindow, TApplication)
#include "tst_submissionswindow.moc"
