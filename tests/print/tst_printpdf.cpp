/*
 * Prints messages from the preview dialog into PDF files, then checks the files and the state the
 * preview is left in. A typical test records a message into a TForm2, gives its preview a printer
 * from pdfPrinter, calls PrintAll and reads the result back through pdfinfo, pdftotext or the raw
 * bytes. Recording has to come first, because PrintAll prints pages that the preview already
 * holds. A failed job is expected to arrive as a PrintError, a stopped one as a false return
 * value. The tests share one temporary folder and keep apart by using different file or folder
 * names in it.
 */
#include "Error.h"
#include "HelperProcess.h"
#include "MessagePrinting.h"
#include "PrintFixtures.h"
#include "PrintPreview.h"
#include "TestSupport.h"
#include "StatusLine.h"
#include "Unit2.h"

#include <QProcess>
#include <QPrinter>
#include <QRegularExpression>
#include <QTimer>

namespace {

using printfixtures::message;

// Failure of any kind gives an empty string: the program did not start, ran longer than 60 seconds
// or ended with a nonzero exit code. Callers therefore see a failed tool as missing text, not as
// an error of its own.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A PDF printer writing to `path`.
std::unique_ptr<QPrinter> pdfPrinter(const QString &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

// A file that is missing and a file with no bytes both give an empty array, so a test that must
// tell them apart also has to ask QFileInfo::exists.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test calls the private slots in the order of their declaration, starting with initTestCase. A
// slot whose name has a twin ending in _data runs once for each row the twin adds, so the two
// names must stay in step.
class TestPrintPdf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void printsEveryPageIntoAPdfFile();
    void handlesEventsBetweenPagesAndIgnoresASecondPrint();
    void aFolderThatCannotBeWrittenIsAnError();
    void aFullDiskIsAnError();
    void standardPaperIsUsedWhenTheSizeMatches();
    void printSaysWhereThePdfWent();
    void aStoppedPrintLeavesNoPdf_data();
    void aStoppedPrintLeavesNoPdf();
    void aPrintWithProgressCountsEveryPage();
    void printsThePagesCopiesAndOrderThatSetupChose_data();
    void printsThePagesCopiesAndOrderThatSetupChose();
    void aRangeOutsideTheDocumentIsAnError();

private:
    // Lives as long as the test object and is deleted with its contents. Files of earlier tests
    // are still in it when a later one runs, so a new test needs a file name of its own.
    QTemporaryDir m_folder;
};

void TestPrintPdf::initTestCase()
{
    // Both come with poppler-utils.
    FORMWREN_SKIP_WITHOUT({QStringLiteral("pdfinfo"), QStringLiteral("pdftotext")});
    // When a check fails in initTestCase, Qt Test runs none of the test functions, so the others
    // can rely on the folder being there.
    QVERIFY(m_folder.isValid());
}

void TestPrintPdf::printsEveryPageIntoAPdfFile()
{
    TForm2 dialog;
    // The escapes are UTF-8: é takes two bytes and € three. With 53 lines to a page, 130 fields
    // fill two pages (106 lines) and run on to a third.
    RecordMessage(dialog, message(130) + "caf\xC3\xA9 \xE2\x82\xAC", textcodec::Encoding::Utf8, 8);
    TPrintPreview &preview = *dialog.PrintPreview1;
    QCOMPARE(preview.TotalPages(), 3);
    preview.setCurrentPage(2); // every page is printed, whatever is on display

    const QString path = m_folder.filePath(QStringLiteral("message.pdf"));
    const auto printer = pdfPrinter(path);
    // The preview gets a plain pointer; ownership stays with the unique_ptr, so the printer has to
    // live until PrintAll has returned.
    preview.setPrinter(printer.get());
    preview.setPrintJobTitle(QStringLiteral("Form message 7"));
    preview.PrintAll();
    QCOMPARE(preview.State(), PreviewState::Idle);

    const QString info = run(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(!info.isEmpty(), "pdfinfo could not read the file");
    // The line break in the pattern ends the number, so a count such as 30 does not pass for 3.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Form message 7\\n"))), qPrintable(info));
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    QVERIFY2(size.hasMatch(), qPrintable(info));
    // 210.1 × 297.1 mm is 595.559 × 842.173 points.
    QVERIFY2(qAbs(size.captured(1).toDouble() / 72 * 25.4 - 210.1) < 0.001, qPrintable(info));
    // A point is 1/72 inch, so points / 72 * 25.4 gives millimetres: 842.173 / 72 * 25.4 is about
    // 297.1. The tolerance of 0.001 mm is far below the 0.1 mm that separates this paper from A4.
    QVERIFY2(qAbs(size.captured(2).toDouble() / 72 * 25.4 - 297.1) < 0.001, qPrintable(info));
    // Paper of 210.1 × 297.1 mm must not be rounded to the nearby A4;
    // standardPaperIsUsedWhenTheSizeMatches covers the opposite case, where the size is exact.
    QCOMPARE(printer->pageLayout().pageSize().id(), QPageSize::Custom);
    QVERIFY(qAbs(printer->pageLayout().pageSize().size(QPageSize::Millimeter).width() - 210.1) < 1e-9);
    QVERIFY(qAbs(printer->pageLayout().pageSize().size(QPageSize::Millimeter).height() - 297.1) < 1e-9);

    // The final "-" makes pdftotext write to standard output, which is where run collects its
    // result. It puts a form feed after each page, and the split further down depends on that.
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY(text.contains(QStringLiteral("field1=value number 1\n")));
    QVERIFY(text.contains(QStringLiteral("field53=value number 53\n")));
    QVERIFY(text.contains(QStringLiteral("field130=value number 130\n")));
    QVERIFY(text.contains(QStringLiteral("caf\u00E9 \u20AC")));
    QVERIFY(text.contains(
        QStringLiteral("Printed by Formwren - formwren.example.org - \u00A9 2026 Formwren developers\n")));
    // The first page ends with line 53, the second begins with line 54.
    const QStringList pages = text.split(QLatin1Char('\f'));
    QVERIFY(pages.at(0).contains(QStringLiteral("field53=")));
    QVERIFY(!pages.at(0).contains(QStringLiteral("field54=")));
    QVERIFY(pages.at(1).contains(QStringLiteral("field54=")));
}

void TestPrintPdf::handlesEventsBetweenPagesAndIgnoresASecondPrint()
{
    TForm2 dialog;
    RecordMessage(dialog, message(200), textcodec::Encoding::Utf8, 8);
    const QString path = m_folder.filePath(QStringLiteral("events.pdf"));
    const auto printer = pdfPrinter(path);
    dialog.PrintPreview1->setPrinter(printer.get());

    bool ranWhilePrinting = false;
    // Nothing in this test runs an event loop before PrintAll, so the timer can fire during the
    // job only if PrintAll handles events itself. If it did not, ranWhilePrinting would stay false
    // and the test would fail.
    QTimer::singleShot(0, &dialog, [&] {
        ranWhilePrinting = dialog.PrintPreview1->State() == PreviewState::Printing;
        // "&Print" again while the job is being built: ignored.
        printer->setOutputFileName(m_folder.filePath(QStringLiteral("second.pdf")));
        // The output name points elsewhere just for this click. A second job that did start would
        // then leave second.pdf behind, and the check after printing looks for exactly that file.
        dialog.Button2Click();
        printer->setOutputFileName(path);
    });
    dialog.PrintPreview1->PrintAll();
    QVERIFY(ranWhilePrinting);
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(m_folder.filePath(QStringLiteral("second.pdf"))));
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    // 200 fields at 53 a page make four pages (3 × 53 = 159, then 41 more), so the click in the
    // middle neither cut the first job short nor added pages to it.
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n"))));
}

void TestPrintPdf::aFolderThatCannotBeWrittenIsAnError()
{
    TForm2 dialog;
    RecordMessage(dialog, message(3), textcodec::Encoding::Utf8, 8);
    const QString path = m_folder.filePath(QStringLiteral("missing/folder/out.pdf"));
    const auto printer = pdfPrinter(path);
    dialog.PrintPreview1->setPrinter(printer.get());
    // A plain try block is used because the message is examined too: it has to name the path that
    // could not be written. QFAIL is reached only when PrintAll returns normally.
    try {
        dialog.PrintPreview1->PrintAll();
        QFAIL("printing into a missing folder reported success");
    } catch (const PrintError &error) {
        QVERIFY2(error.message().contains(path), qPrintable(error.message()));
    }
    QCOMPARE(dialog.PrintPreview1->State(), PreviewState::Idle);
    QVERIFY(!QFileInfo::exists(path));
}

void TestPrintPdf::aFullDiskIsAnError()
{
    const QString mountPoint = m_folder.filePath(QStringLiteral("full"));
    QDir().mkpath(mountPoint);
    QProcess mount;
    mount.start(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=16k"),
                 QStringLiteral("formwren-test"), mountPoint});
    // Mounting usually needs root. Without it the test is skipped, since there is no disk that
    // could be filled.
    if (!mount.waitForFinished(10000) || mount.exitCode() != 0)
        QSKIP("a small tmpfs cannot be mounted here (needs root)");
    // Declared before the dialog and the printer, so it runs after both are destroyed and on each
    // way out of the function, a failed check included. The mount has to be gone before m_folder
    // can delete its contents.
    const auto unmount = qScopeGuard([&mountPoint] { QProcess::execute(QStringLiteral("umount"), {mountPoint}); });

    TForm2 dialog;
    // 400 fields give eight pages, which are meant to outgrow the 16 KB of the file system.
    RecordMessage(dialog, message(400), textcodec::Encoding::Utf8, 8);
    const QString path = mountPoint + QStringLiteral("/out.pdf");
    const auto printer = pdfPrinter(path);
    dialog.PrintPreview1->setPrinter(printer.get());
    QVERIFY_THROWS_EXCEPTION(PrintError, dialog.PrintPreview1->PrintAll());
    QVERIFY(!QFileInfo::exists(path));
    // Hidden files are listed as well, so a temporary file left under another name would be
    // noticed.
    QVERIFY(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestPrintPdf::standardPaperIsUsedWhenTheSizeMatches()
{
    TForm2 dialog;
    // Paper and orientation are set before RecordMessage because the preview ignores both setters
    // while it is recording. 2100 × 2970 tenths of a millimetre is exactly A4.
    dialog.PrintPreview1->setPaperWidth(2100);
    dialog.PrintPreview1->setPaperHeight(2970);
    dialog.PrintPreview1->setOrientation(poLandscape);
    RecordMessage(dialog, message(2), textcodec::Encoding::Utf8, 8);
    const QString path = m_folder.filePath(QStringLiteral("a4.pdf"));
    const auto printer = pdfPrinter(path);
    dialog.PrintPreview1->setPrinter(printer.get());
    dialog.PrintPreview1->PrintAll();
    QCOMPARE(printer->pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Landscape);
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    // The sides are swapped for landscape: 297 mm is 841.89 points and comes first, 210 mm is
    // 595.276 points. The layout itself keeps the A4 id and carries the orientation separately.
    QVERIFY2(info.contains(QStringLiteral("841.89 x 595.276 pts (A4)")), qPrintable(info));
}

void TestPrintPdf::printSaysWhereThePdfWent()
{
    TForm2 dialog;
    QVERIFY(RecordMessage(dialog, message(60), textcodec::Encoding::Utf8, 8));
    const QString path = m_folder.filePath(QStringLiteral("said.pdf"));
    // As printer setup leaves it when "Print to File (PDF)" is chosen.
    dialog.Printer().setOutputFormat(QPrinter::PdfFormat);
    // This test prints with the dialog's own printer, so there is no setPrinter call and
    // Button2Click starts the job as a user would.
    dialog.Printer().setOutputFileName(path);
    // The dialog is never shown, so isVisible would be false throughout. isVisibleTo tells whether
    // the line would appear if the dialog did.
    QVERIFY(!dialog.StatusLine1->isVisibleTo(&dialog));
    dialog.Button2Click();
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(dialog.StatusLine1->isVisibleTo(&dialog));
    QCOMPARE(dialog.StatusLine1->text(), QStringLiteral("Printed to ") + path);
    // Over the preview's foot, within the dialog.
    QVERIFY(dialog.rect().contains(dialog.StatusLine1->geometry()));
}

void TestPrintPdf::aStoppedPrintLeavesNoPdf_data()
{
    // The value serves twice: it is the content of the file that exists before printing, and when
    // empty it means that no such file is made.
    QTest::addColumn<QByteArray>("earlier");
    QTest::newRow("no file is made") << QByteArray();
    QTest::newRow("a file that was there is kept as it was") << QByteArray("an earlier PDF");
}

void TestPrintPdf::aStoppedPrintLeavesNoPdf()
{
    QFETCH(QByteArray, earlier);
    // A new folder for each row, so the directory listing at the end shows just what this job left
    // behind.
    QTemporaryDir folder(m_folder.filePath(QStringLiteral("stopped-XXXXXX")));
    const QString path = folder.filePath(QStringLiteral("message.pdf"));
    if (!earlier.isEmpty()) {
        // The inner block closes the file, and so writes it out, before printing starts.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    }
    TForm2 dialog;
    QVERIFY(RecordMessage(dialog, message(300), textcodec::Encoding::Utf8, 8));
    QCOMPARE(dialog.PrintPreview1->TotalPages(), 6);
    const auto printer = pdfPrinter(path);
    dialog.PrintPreview1->setPrinter(printer.get());

    // The number is the report at which the job is stopped: with 3 the reports are 1, 2, 3 of 6
    // pages. With 0, as other tests use it, the job runs to its end.
    StoppingProgress progress(3);
    // Starts as true so that the check below can pass only if PrintAll returned false.
    bool printed = true;
    QVERIFY_THROWS_NO_EXCEPTION(printed = dialog.PrintPreview1->PrintAll(&progress));
    QVERIFY(!printed);
    QCOMPARE(progress.total, qint64(6));
    QCOMPARE(progress.reports, (std::vector<qint64>{1, 2, 3}));
    QCOMPARE(progress.ends, 1);
    QCOMPARE(dialog.PrintPreview1->State(), PreviewState::Idle);
    // The pages stay in the preview, ready to be printed again.
    QCOMPARE(dialog.PrintPreview1->TotalPages(), 6);
    // Existence is compared apart from the contents, because contents gives an empty array for a
    // missing file as well as for an empty one.
    QCOMPARE(QFileInfo::exists(path), !earlier.isEmpty());
    QCOMPARE(contents(path), earlier);
    // No partial file under another name either.
    const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, earlier.isEmpty() ? QStringList() : QStringList{QStringLiteral("message.pdf")});
}

void TestPrintPdf::aPrintWithProgressCountsEveryPage()
{
    TForm2 dialog;
    QVERIFY(RecordMessage(dialog, message(300), textcodec::Encoding::Utf8, 8));
    const QString path = m_folder.filePath(QStringLiteral("whole.pdf"));
    const auto printer = pdfPrinter(path);
    dialog.PrintPreview1->setPrinter(printer.get());
    StoppingProgress progress(0);
    dialog.PrintPreview1->PrintAll(&progress);
    QCOMPARE(progress.reports, (std::vector<qint64>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(progress.ends, 1);
    QVERIFY(contents(path).startsWith("%PDF-"));
    // Looks for the page count in the raw bytes of the file, so this test does not go through
    // pdfinfo.
    QVERIFY(contents(path).contains("/Count 6"));
}

// What printer setup stores in the printer: which pages, the copies, their
// collation and order.
struct Setup
{
    QPrinter::PrintRange range = QPrinter::AllPages;
    // The first and last page, counted from 1. The test passes them to the printer for a PageRange
    // only; in the other rows they stay 0 and have no effect.
    int from = 0;
    int to = 0;
    int copies = 1;
    bool collate = true;
    QPrinter::PageOrder order = QPrinter::FirstPageFirst;
};
// Makes the type known to QMetaType, which the QTest data column and QFETCH use to store and
// return a Setup. It has to stand outside the namespace and before the first use.
Q_DECLARE_METATYPE(Setup)

void TestPrintPdf::printsThePagesCopiesAndOrderThatSetupChose_data()
{
    QTest::addColumn<Setup>("setup");
    // The page numbers in the order in which the sheets should come out, repeated for copies.
    QTest::addColumn<QList<int>>("sheets");
    QTest::newRow("every page once") << Setup{} << QList<int>{1, 2, 3};
    QTest::newRow("pages 2 to 3") << Setup{QPrinter::PageRange, 2, 3} << QList<int>{2, 3};
    QTest::newRow("a range past the last page stops there") << Setup{QPrinter::PageRange, 3, 9} << QList<int>{3};
    // Expects page 2 because the test function puts page 2 on display before it prints.
    QTest::newRow("the page on display") << Setup{QPrinter::CurrentPage} << QList<int>{2};
    QTest::newRow("two collated copies") << Setup{QPrinter::AllPages, 0, 0, 2, true} << QList<int>{1, 2, 3, 1, 2, 3};
    QTest::newRow("two copies not collated")
        << Setup{QPrinter::AllPages, 0, 0, 2, false} << QList<int>{1, 1, 2, 2, 3, 3};
    QTest::newRow("last page first") << Setup{QPrinter::AllPages, 0, 0, 1, true, QPrinter::LastPageFirst}
                                     << QList<int>{3, 2, 1};
    // Reversing pages 1 to 2 gives 2, 1; without collation each page is repeated on the spot,
    // hence 2, 2, 2, 1, 1, 1.
    QTest::newRow("pages 1 to 2, three copies not collated, last page first")
        << Setup{QPrinter::PageRange, 1, 2, 3, false, QPrinter::LastPageFirst} << QList<int>{2, 2, 2, 1, 1, 1};
}

// Each printed sheet is told by the first field on it, read back from the PDF.
void TestPrintPdf::printsThePagesCopiesAndOrderThatSetupChose()
{
    QFETCH(Setup, setup);
    QFETCH(QList<int>, sheets);
    TForm2 dialog;
    RecordMessage(dialog, message(130), textcodec::Encoding::Utf8, 8);
    TPrintPreview &preview = *dialog.PrintPreview1;
    QCOMPARE(preview.TotalPages(), 3);
    preview.setCurrentPage(2);
    const QString path = m_folder.filePath(QStringLiteral("chosen.pdf"));
    const auto printer = pdfPrinter(path);
    printer->setPrintRange(setup.range);
    if (setup.range == QPrinter::PageRange)
        printer->setFromTo(setup.from, setup.to);
    printer->setCopyCount(setup.copies);
    printer->setCollateCopies(setup.collate);
    printer->setPageOrder(setup.order);
    preview.setPrinter(printer.get());
    StoppingProgress progress(0);
    preview.PrintAll(&progress);
    // The announced total counts sheets, not different pages: two copies of three pages make 6.
    QCOMPARE(progress.total, qint64(sheets.size()));

    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QStringList pages = text.split(QLatin1Char('\f'));
    // The form feed after the last page leaves an empty piece at the end of the split, which would
    // otherwise count as a sheet.
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    QList<int> printed;
    static const QRegularExpression firstField(QStringLiteral("field(\\d+)="));
    for (const QString &page : pages) {
        // Integer division maps the first field of a sheet to its page: 1 gives 0 / 53 + 1 = 1, 54
        // gives 53 / 53 + 1 = 2 and 107 gives 106 / 53 + 1 = 3. A sheet without a field is
        // recorded as 0, which no row expects.
        const int field = firstField.match(page).captured(1).toInt();
        // 53 fields a page.
        printed.append(field == 0 ? 0 : (field - 1) / 53 + 1);
    }
    QCOMPARE(printed, sheets);
}

void TestPrintPdf::aRangeOutsideTheDocumentIsAnError()
{
    TForm2 dialog;
    RecordMessage(dialog, message(130), textcodec::Encoding::Utf8, 8);
    const QString path = m_folder.filePath(QStringLiteral("outside.pdf"));
    const auto printer = pdfPrinter(path);
    printer->setPrintRange(QPrinter::PageRange);
    // Both ends lie past page 3, so nothing is left to print. A range that overlaps the document,
    // such as 3 to 9, is cut to fit instead of being refused.
    printer->setFromTo(5, 6);
    dialog.PrintPreview1->setPrinter(printer.get());
    // Stays empty if nothing is thrown, and the comparison below then fails.
    QString said;
    try {
        dialog.PrintPreview1->PrintAll();
    } catch (const PrintError &error) {
        said = error.message();
    }
    QCOMPARE(said, QStringLiteral("None of the pages chosen in printer setup is among the 3 pages of the preview"));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(dialog.PrintPreview1->State(), PreviewState::Idle);
}

// The moc output is included after this line because the Q_OBJECT class is defined in a .cpp file
// and its meta-object code needs the full definition.
FORMWREN_TEST_MAIN(TestPrintPdf)
#include "tst_printpdf.moc"
