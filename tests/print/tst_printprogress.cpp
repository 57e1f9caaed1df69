#include "ByteTextEdit.h"
#include "Error.h"
#include "Globals.h"
#include "MessagePrinting.h"
#include "PrintFixtures.h"
#include "PrintPreview.h"
#include "TestProgram.h"
#include "TestSupport.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WorkProgressDialog.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>

#include <vector>

namespace {

using printfixtures::message;

// The preview as a cancelled layout must leave it: idle, no pages, nothing
// on the sheet or in the page selector, "Empty" in the page status.
void verifyEmptyPreview(TForm2 &dialog)
{
    QCOMPARE(dialog.PrintPreview1->State(), PreviewState::Idle);
    QCOMPARE(dialog.PrintPreview1->TotalPages(), 0);
    QCOMPARE(dialog.PrintPreview1->CurrentPage(), 0);
    QVERIFY(dialog.PrintPreview1->Canvas() == nullptr);
    QVERIFY(dialog.PrintPreview1->sheetRect().isEmpty());
    QCOMPARE(dialog.ComboBox1->count(), 0);
    QCOMPARE(dialog.Label2->text(), QStringLiteral("Empty"));
}

} // namespace

// Long layouts and print jobs report their progress and can be stopped;
// stopped work leaves nothing that looks finished.
class TestPrintProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void aStoppedLayoutLeavesAnEmptyIdlePreview();
    void aLayoutIsNotStartedInsideAnother();
    void cancellingThePrintCommandShowsNoDialog();
    void cancellingPrintFromThePreviewReportsNothing();
    void theDialogAppearsForLongWorkAndItsCancelStopsIt();

private:
    QTemporaryDir m_folder;
};

void TestPrintProgress::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // No printing service is reachable: only PDF files are printed here.
    testsupport::withoutPrintingService();
}

void TestPrintProgress::aStoppedLayoutLeavesAnEmptyIdlePreview()
{
    TForm2 dialog;
    // An earlier document is on display when the next layout is stopped.
    QVERIFY(RecordMessage(dialog, message(60), textcodec::Encoding::Utf8, 8));
    QCOMPARE(dialog.PrintPreview1->TotalPages(), 2);
    QSignalSpy changes(dialog.PrintPreview1, &TPrintPreview::OnChange);

    StoppingProgress progress(20000);
    int pagesWhenStopped = 0;
    progress.onAdvance = [&] { pagesWhenStopped = dialog.PrintPreview1->TotalPages(); };
    QVERIFY(!RecordMessage(dialog, message(2000), textcodec::Encoding::Utf8, 8, &progress));
    QVERIFY2(pagesWhenStopped >= 2, "the layout was not stopped part-way");
    verifyEmptyPreview(dialog);
    QVERIFY(progress.reports.back() < progress.total);
    QCOMPARE(progress.ends, 1);
    // The discarded pages were announced, so the page status is current.
    QVERIFY(changes.count() >= 2);

    // The next Print command starts afresh as usual.
    QVERIFY(RecordMessage(dialog, message(100), textcodec::Encoding::Utf8, 8));
    QCOMPARE(dialog.PrintPreview1->TotalPages(), 2);
    QCOMPARE(dialog.ComboBox1->count(), 2);
    QCOMPARE(dialog.ComboBox1->currentIndex(), 0);
    QCOMPARE(dialog.Label2->text(), QStringLiteral("1 of 2"));
}

void TestPrintProgress::aLayoutIsNotStartedInsideAnother()
{
    // Window events run between the steps of a layout; a second layout
    // begun from one of them is refused and the first one is not disturbed.
    TForm2 dialog;
    StoppingProgress progress(0);
    bool nestedRecorded = true;
    progress.onAdvance = [&] {
        if (progress.reports.size() == 1)
            nestedRecorded = RecordMessage(dialog, message(5), textcodec::Encoding::Utf8, 8);
    };
    QVERIFY(RecordMessage(dialog, message(200), textcodec::Encoding::Utf8, 8, &progress));
    QVERIFY(!nestedRecorded);
    QCOMPARE(dialog.PrintPreview1->TotalPages(), 4);
    QCOMPARE(dialog.ComboBox1->count(), 4);
}

void TestPrintProgress::cancellingThePrintCommandShowsNoDialog()
{
    testsupport::ProgramState program;
    program.createForms();
    Form1->RichEdit1->setBytes(message(1500));

    // Cancel is pressed once the third page is done.
    QProgressDialog *progress = nullptr;
    const auto cancelling = QObject::connect(Form2->PrintPreview1, &TPrintPreview::OnChange, Form2, [&progress] {
        if (Form2->PrintPreview1->TotalPages() != 3)
            return;
        progress = Form1->findChild<QProgressDialog *>(QStringLiteral("WorkProgressDialog"));
        if (progress)
            progress->cancel();
    });
    // Should the preview appear, it is closed again so the test goes on.
    bool previewShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, Form2, [&previewShown] {
        if (Form2->isVisible()) {
            previewShown = true;
            Form2->reject();
        }
    });
    watch.start(5);
    Form1->Button4Click();
    watch.stop();
    QObject::disconnect(cancelling);

    QVERIFY2(progress, "the Print command showed no progress");
    QVERIFY(!previewShown);
    verifyEmptyPreview(*Form2);
    // The progress dialog went with the command.
    QVERIFY(!Form1->findChild<QProgressDialog *>());

    // A Print command that is not cancelled shows the preview as before,
    // and its progress dialog does not come up over the preview later.
    Form1->RichEdit1->setBytes(message(300));
    bool progressOverPreview = true;
    testsupport::ModalAnswer close(
        [&progressOverPreview](QWidget *dialog) {
            QTest::qWait(700);
            const auto *late = Form1->findChild<QProgressDialog *>();
            progressOverPreview = late && late->isVisible();
            dialog->close();
        },
        "TForm2");
    Form1->Button4Click();
    QVERIFY(close.answered());
    QVERIFY(!progressOverPreview);
    QCOMPARE(Form2->Label2->text(), QStringLiteral("1 of 6"));
}

void TestPrintProgress::cancellingPrintFromThePreviewReportsNothing()
{
    TForm2 dialog;
    QVERIFY(RecordMessage(dialog, message(53 * 150), textcodec::Encoding::Utf8, 8));
    const QString path = m_folder.filePath(QStringLiteral("from-the-preview.pdf"));
    dialog.Printer().setOutputFormat(QPrinter::PdfFormat);
    dialog.Printer().setOutputFileName(path);

    // The first turn of the event queue during the job presses Cancel.
    bool cancelledWhilePrinting = false;
    QTimer::singleShot(0, &dialog, [&] {
        auto *progress = dialog.findChild<QProgressDialog *>(QStringLiteral("WorkProgressDialog"));
        cancelledWhilePrinting = progress && dialog.PrintPreview1->State() == PreviewState::Printing;
        if (progress)
            progress->cancel();
    });
    // A failure would be thrown here and shown in the error box.
    QVERIFY_THROWS_NO_EXCEPTION(dialog.Button2Click());
    QVERIFY(cancelledWhilePrinting);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(dialog.PrintPreview1->State(), PreviewState::Idle);
}

void TestPrintProgress::theDialogAppearsForLongWorkAndItsCancelStopsIt()
{
    QWidget window;
    window.show();

    // Work that is over at once shows nothing.
    {
        WorkProgressDialog quick(&window, QStringLiteral("Working"));
        quick.begin(100);
        for (int done = 1; done <= 100; ++done)
            QVERIFY(quick.advance(done));
        QVERIFY(!quick.dialog().isVisible());
    }

    // Slow work brings the dialog up, modal, within the half second.
    WorkProgressDialog progress(&window, QStringLiteral("Working"));
    progress.begin(1000);
    QVERIFY(progress.dialog().isModal());
    QElapsedTimer clock;
    clock.start();
    qint64 done = 0;
    while (!progress.dialog().isVisible() && clock.elapsed() < 5000) {
        QTest::qSleep(2);
        QVERIFY(progress.advance(++done % 1000 + 1));
    }
    QVERIFY(progress.dialog().isVisible());

    auto *cancel = progress.dialog().findChild<QPushButton *>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    cancel->click();
    QVERIFY(progress.wasCancelled());
    QVERIFY(!progress.advance(1000));
}

FORMWREN_TEST_MAIN(TestPrintProgress)
#include "tst_printprogress.moc"
