#include "Application.h"
#include "ByteTextEdit.h"
#include "Globals.h"
#include "SubmissionSetFixture.h"
#include "SubmissionsModel.h"
#include "SubmissionsWindow.h"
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
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QUrl>

using submissionfixtures::SubmissionSet;

namespace {

// Drops `paths` on the main window's editor as a file manager would.
void drop(const QStringList &paths)
{
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    mime.setUrls(urls);
    Form1->show();
    testsupport::dropOn(Form1->RichEdit1->viewport(), mime);
}

SubmissionsWindow *openedWindow()
{
    SubmissionsWindow *window = Form1->submissionsWindow();
    if (!window)
        return nullptr;
    // Rows come from the reading thread through the message loop.
    QDeadlineTimer deadline(10000);
    while (window->isReading() && !deadline.hasExpired())
        QTest::qWait(10);
    return window->isReading() ? nullptr : window;
}

} // namespace

// The Submissions window on its own: how it opens, filters, sorts, copies
// and exports.
class TestSubmissionsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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

private:
    QTemporaryDir m_dir;
    testsupport::ProgramState m_program;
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
    QTest::newRow("several files") << QStringList{m_set.savedAttachment(), m_set.mbox()} << 3;
}

void TestSubmissionsWindow::opensFromDropsOfFoldersMailboxesAndSeveralFiles()
{
    QFETCH(QStringList, paths);
    QFETCH(int, rows);
    Form1->RichEdit1->setBytes("keep+me");
    drop(paths);
    SubmissionsWindow *window = openedWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->model()->rowCount(), rows);
    QTRY_VERIFY(!window->isReading());
    QVERIFY2(window->StatusLabel->text().startsWith(QStringLiteral("%1 of %1 submissions; ").arg(rows)),
             qPrintable(window->StatusLabel->text()));
    QCOMPARE(Form1->RichEdit1->bytes(), QByteArray("keep+me"));
}

void TestSubmissionsWindow::opensFromATableStartsPaths()
{
    // `formwren --table inbox.mbox maildir saved`, or a later start's that
    // gave up waiting for the first instance.
    testsupport::ProgramState::haveRunBefore();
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
    const QString counts = QStringLiteral(" submissions; 6 mails, 1 without a form, 0 refused");
    QCOMPARE(window->StatusLabel->text(), QStringLiteral("5 of 6") + counts);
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
    QCOMPARE(lines.value(0), QStringLiteral("file\tmessage\tdate\tfrom\tsubject\tattachment\tfield:name\tfield:age"));
    QCOMPARE(lines.value(1),
             m_set.maildir()
                 + QStringLiteral("/cur/1.host:2,S\t1\t2026-12-16T12:00:00Z\t"
                                  "cy@example.org\tThird\tPostdata.att\tCy\t9"));
    QCOMPARE(lines.size(), 4); // the header, two rows, the empty rest
}

void TestSubmissionsWindow::exportsTheShownRowsInTheShownOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArrayList>("holds");
    QTest::newRow("CSV, its formulas defused")
        << QStringLiteral("out.csv")
        << QByteArray("file,message,date,from,subject,attachment,field:name,field:colour,field:pet,field[2]:pet,"
                      "field:age,field:note\r\n")
        << QByteArrayList{",Bo,,,,10,\"'=HYPERLINK(\"\"x\"\")\"\r\n"};
    QTest::newRow("JSON Lines") << QStringLiteral("out.jsonl") << QByteArray("{\"file\":")
                                << QByteArrayList{"[\"note\",\"=HYPERLINK(\\\"x\\\")\"]"};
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
    window->Table->sortByColumn(6, Qt::DescendingOrder); // field:name
    QTest::keyClicks(window->FilterEdit, QStringLiteral("example.org"));
    const QString path = m_dir.filePath(name);
    testsupport::ModalAnswer answer([path](QWidget *w) { testsupport::typeAndAccept(w, path); }, "QFileDialog");
    window->ExportButton->click();
    QVERIFY(answer.answered());
    const QByteArray written = testsupport::fileBytes(path);
    QVERIFY2(written.startsWith(start), written.left(200).constData());
    for (const QByteArray &part : holds)
        QVERIFY2(written.contains(part), part.constData());
    if (name.endsWith(QLatin1String(".csv"))) {
        QVERIFY(written.indexOf(",Fa") < written.indexOf(",Bo,"));
        QVERIFY(written.indexOf(",Bo,") < written.indexOf(",Ana,"));
        QVERIFY(!written.contains(",Eve,"));
    }
}

void TestSubmissionsWindow::aNameWithoutASuffixTakesTheTypeChosen_data()
{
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
    const QTemporaryDir rowFolder(m_dir.filePath(QStringLiteral("types-XXXXXX")));
    const QString folder = rowFolder.path();
    testsupport::ModalAnswer answer(
        [&](QWidget *w) {
            // The type is chosen as a user does, with the keys on the box.
            auto *types = w->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            for (int down = 0; down < typesDown; ++down)
                QTest::keyClick(types, Qt::Key_Down);
            testsupport::typeAndAccept(w, folder + QStringLiteral("/chosen"));
        },
        "QFileDialog");
    window->ExportButton->click();
    QVERIFY(answer.answered());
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
    QCOMPARE(window->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("field:name"));
}

FORMWREN_TEST_MAIN_WITH_APP(TestSubmissionsWindow, TApplication)
#include "tst_submissionswindow.moc"
