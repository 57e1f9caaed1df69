/*
 * Exercises the print command of the main window and the preview dialog through the global forms
 * Form1 and Form2. Most tests first call printAndClose, which records the given text as pages and
 * closes the dialog; the pages stay in Form2, whose controls are then used directly. A modal
 * dialog blocks the call that opens it, so a ModalAnswer is set up beforehand to act on the dialog
 * while it shows. No printing service is reachable, so a print ends either in a PDF file chosen in
 * the setup dialog or in an error.
 */
#include "ByteTextEdit.h"
#include "CSpinEdit.h"
#include "Error.h"
#include "Globals.h"
#include "PrintPreview.h"
#include "TestProgram.h"
#include "TestSupport.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QAccessible>
#include <QAction>
#include <QDialogButtonBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSignalSpy>

namespace {

// Runs the Print command on `text`; the preview dialog is closed as soon as
// it shows. The page status seen at every OnChange is collected.
QStringList printAndClose(const QByteArray &text)
{
    // The editor's content is what Button4Click() prints, so it is set first.
    Form1->RichEdit1->setBytes(text);
    QStringList statuses;
    const auto connection = QObject::connect(Form2->PrintPreview1, &TPrintPreview::OnChange, Form2,
                                             [&statuses] { statuses << Form2->Label2->text(); });
    // Has to exist before Button4Click(), which returns only after the dialog is closed.
    testsupport::ModalAnswer close([](QWidget *dialog) { dialog->close(); }, "TForm2");
    Form1->Button4Click();
    // The slot refers to the local list, so it must not stay connected after this function
    // returns.
    QObject::disconnect(connection);
    return statuses;
}

QByteArray textLines(int count)
{
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += "line " + QByteArray::number(i) + "\r\n";
    return text;
}

// Chooses, in the system's printer setup dialog, a PDF file at `path`: its
// printer list offers one.
void choosePdfFile(QWidget *dialog, const QString &path)
{
    // Looks through all the combo boxes and recognises the printer list by its PDF entry;
    // findText() gives -1 for the others.
    for (QComboBox *printers : dialog->findChildren<QComboBox *>()) {
        const int pdf = printers->findText(QStringLiteral("Print to File (PDF)"));
        if (pdf >= 0) {
            printers->setCurrentIndex(pdf);
            // setCurrentIndex() does not emit activated(), which Qt keeps for choices made by the
            // user, so it is emitted by hand for the dialog to react.
            Q_EMIT printers->activated(pdf);
        }
    }
    // Filled in after the printer is chosen, so that this path replaces any name the choice itself
    // puts there.
    if (auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
        file->setText(path);
}

QStringList entries(QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

class TestPrintDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test calls init() before and cleanup() after each test function, and for a test with data
    // around each row, so rows do not share one program start.
    void init() { m_program.start(); }
    void cleanup() { m_program.end(); }
    void dialogHasItsControls();
    void mainWindowHasThePrintCommand();
    void printRecordsPagesAndOpensAtFiftyPercent_data();
    void printRecordsPagesAndOpensAtFiftyPercent();
    void spinEditKeepsTheZoomWithinItsBounds();
    void pickingAPageShowsIt();
    void pageKeysTurnPagesWhereverTheFocusIs_data();
    void pageKeysTurnPagesWhereverTheFocusIs();
    void pickingThePageOnDisplayChangesNothing();
    void printerSetupOpensThePrintDialog();
    void printGoesWhereTheSetupChose();
    void printWithoutAPrinterSaysHowToPrintIntoAFile();
    void theSetupsPagesCopiesAndOrderReachThePrint();
    void aTypedPageNumberShowsThatPage_data();
    void aTypedPageNumberShowsThatPage();
    void screenReadersReadThePageStatusAndTheSelector();

private:
    testsupport::ProgramState m_program;
};

void TestPrintDialog::initTestCase()
{
    // No printing service is reachable: the program has no printer.
    testsupport::withoutPrintingService();
}

// Checks the state before anything is printed. The preview's own zoom is still 100 here while the
// spin edit already says 50; the two agree only after a print.
void TestPrintDialog::dialogHasItsControls()
{
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Print preview"));
    QCOMPARE(Form2->size(), QSize(532, 349));
    QCOMPARE(Form2->PrintPreview1->geometry(), QRect(0, 0, 425, 345));
    QCOMPARE(Form2->Label1->text(), QStringLiteral("ZOOM"));
    QVERIFY(Form2->Label1->font().bold());
    QCOMPARE(Form2->Label1->pos(), QPoint(462, 40));
    QCOMPARE(Form2->CSpinEdit1->geometry(), QRect(452, 56, 57, 30));
    QCOMPARE(Form2->Button1->text(), QStringLiteral("printer setup"));
    QCOMPARE(Form2->Button1->geometry(), QRect(443, 112, 75, 25));
    QCOMPARE(Form2->Button2->text(), QStringLiteral("&Print"));
    QCOMPARE(Form2->Button2->geometry(), QRect(443, 160, 75, 25));
    QCOMPARE(Form2->Label3->text(), QStringLiteral("Page:"));
    QCOMPARE(Form2->Label3->pos(), QPoint(440, 212));
    QCOMPARE(Form2->ComboBox1->geometry(), QRect(472, 208, 49, 21));
    QVERIFY(Form2->ComboBox1->isEditable());
    QCOMPARE(Form2->Label2->pos(), QPoint(464, 232));
    QCOMPARE(Form2->Label2->text(), QStringLiteral("Empty"));
    QCOMPARE(Form2->BitBtn1->text(), QStringLiteral("&Cancel"));
    QCOMPARE(Form2->BitBtn1->geometry(), QRect(443, 296, 75, 25));

    QCOMPARE(Form2->CSpinEdit1->MinValue(), 10);
    QCOMPARE(Form2->CSpinEdit1->MaxValue(), 300);
    QCOMPARE(Form2->CSpinEdit1->Increment(), 10);
    QCOMPARE(Form2->CSpinEdit1->Value(), 50);
    QVERIFY(!Form2->CSpinEdit1->EditorEnabled());
    QCOMPARE(Form2->PrintPreview1->Zoom(), 100);
    QCOMPARE(Form2->PrintPreview1->ZoomState(), zsZoomOther);
    QCOMPARE(Form2->PrintPreview1->PaperWidth(), 2101);
    QCOMPARE(Form2->PrintPreview1->PaperHeight(), 2971);
    QCOMPARE(Form2->PrintPreview1->Font().height, -28);
    QVERIFY(Form2->PrintPreview1->PrintJobTitle().isEmpty());

    // Tab order: preview, spin edit, printer setup, print, cancel, pages.
    const QList<QWidget *> order{Form2->PrintPreview1, Form2->CSpinEdit1, Form2->Button1,
                                 Form2->Button2,       Form2->BitBtn1,    Form2->ComboBox1};
    // The focus chain is a ring that also holds widgets not listed here, such as the inner parts
    // of a control. The loop skips these and the ones that take no focus, so only the order of the
    // six listed controls counts.
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        QWidget *next = order[i]->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus || !order.contains(next))
            next = next->nextInFocusChain();
        QCOMPARE(next, order[i + 1]);
    }

    // Escape closes the dialog like "&Cancel".
    testsupport::ModalAnswer escape([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }, "TForm2");
    QCOMPARE(Form2->exec(), int(QDialog::Rejected));
    QVERIFY(escape.answered());
}

// Checks the place of the button and the menu entry, then uses each of them once to show that both
// open the preview dialog.
void TestPrintDialog::mainWindowHasThePrintCommand()
{
    QCOMPARE(Form1->Button4->text(), QStringLiteral("print"));
    QCOMPARE(Form1->Button4->geometry(), QRect(432, 8, 65, 25));
    QCOMPARE(Form1->Button3->nextInFocusChain(), Form1->Button4);
    QCOMPARE(Form1->Button4->nextInFocusChain(), Form1->BitBtn2);
    const QList<QAction *> file = Form1->loadPostdataatt1->actions();
    const qsizetype at = file.indexOf(Form1->print1);
    // indexOf() gives -1 for a missing action, and the entry before this one is read below, so the
    // index has to be at least 1.
    QVERIFY(at > 0);
    QCOMPARE(Form1->print1->text(), QStringLiteral("&Print"));
    QCOMPARE(file[at - 1]->objectName(), QStringLiteral("N1"));
    QCOMPARE(file[at + 1]->objectName(), QStringLiteral("N2"));
    QCOMPARE(file[at + 2], Form1->Exit1);

    Form1->RichEdit1->setBytes("from the menu");
    testsupport::ModalAnswer close([](QWidget *dialog) { dialog->close(); }, "TForm2");
    Form1->print1->trigger();
    QVERIFY(close.answered());
    QCOMPARE(Form2->PrintPreview1->TotalPages(), 1);
    // A second answer for the second time the dialog opens; answered() then speaks for the button
    // alone.
    testsupport::ModalAnswer again([](QWidget *dialog) { dialog->close(); }, "TForm2");
    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    QVERIFY(again.answered());
}

void TestPrintDialog::printRecordsPagesAndOpensAtFiftyPercent_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("pages");
    // A document without any text still has a page, so the preview has something to show.
    QTest::newRow("an empty editor gives one page") << QByteArray() << 1;
    // The text ends with a line break, which leaves an empty 54th line, one more than fits on a
    // page.
    QTest::newRow("fifty-three lines give two pages") << textLines(53) << 2;
    // Three full pages take 159 lines; the remaining 41 go on the fourth.
    QTest::newRow("two hundred lines give four pages") << textLines(200) << 4;
}

void TestPrintDialog::printRecordsPagesAndOpensAtFiftyPercent()
{
    QFETCH(QByteArray, text);
    QFETCH(int, pages);
    // Whatever the user chose in an earlier run, the dialog opens at 50.
    Form2->CSpinEdit1->setValue(120);
    QCOMPARE(Form2->PrintPreview1->Zoom(), 120);

    const QStringList statuses = printAndClose(text);
    // The status seen at each change: "Empty" first, then the growing page count with page 1 still
    // on display. Two pages give "Empty", "1 of 1", "1 of 2".
    QStringList expected{QStringLiteral("Empty")};
    for (int n = 1; n <= pages; ++n)
        expected << QStringLiteral("1 of %1").arg(n);
    QCOMPARE(statuses, expected);
    QCOMPARE(Form2->Label2->text(), QStringLiteral("1 of %1").arg(pages));
    QCOMPARE(Form2->PrintPreview1->TotalPages(), pages);
    QCOMPARE(Form2->PrintPreview1->CurrentPage(), 1);
    QStringList numbers;
    for (int n = 1; n <= pages; ++n)
        numbers << QString::number(n);
    // The selector must list exactly the pages of this print, with no entries left or doubled from
    // an earlier one.
    QCOMPARE(entries(Form2->ComboBox1), numbers);
    QCOMPARE(Form2->ComboBox1->currentText(), QStringLiteral("1"));
    QCOMPARE(Form2->PrintPreview1->Zoom(), 50);
    QCOMPARE(Form2->CSpinEdit1->Value(), 50);
}

// Takes more steps than the range holds, to show that value and zoom stop at the bounds. From 50
// in steps of 10, 300 is reached after 25 of the 40 steps; from 290, 10 is reached after 28.
void TestPrintDialog::spinEditKeepsTheZoomWithinItsBounds()
{
    printAndClose("zoom");
    TCSpinEdit *spin = Form2->CSpinEdit1;
    for (int i = 0; i < 40; ++i)
        spin->stepUp();
    QCOMPARE(spin->Value(), 300);
    QCOMPARE(Form2->PrintPreview1->Zoom(), 300);
    spin->stepDown();
    QCOMPARE(Form2->PrintPreview1->Zoom(), 290);
    for (int i = 0; i < 40; ++i)
        spin->stepDown();
    QCOMPARE(spin->Value(), 10);
    QCOMPARE(Form2->PrintPreview1->Zoom(), 10);
}

void TestPrintDialog::pickingAPageShowsIt()
{
    printAndClose(textLines(200));
    Form2->CSpinEdit1->setValue(80);
    // Moves the preview away from the spin edit's zoom. Picking a page has to bring back both the
    // 80 and the zoom state that goes with a plain number.
    Form2->PrintPreview1->setZoomState(zsZoomToFit);
    QSignalSpy changes(Form2->PrintPreview1, &TPrintPreview::OnChange);
    // Index 2 is page 3. activated() is emitted by hand, as setting the index from code does not
    // do it.
    Form2->ComboBox1->setCurrentIndex(2);
    Q_EMIT Form2->ComboBox1->activated(2);
    QCOMPARE(Form2->PrintPreview1->CurrentPage(), 3);
    QCOMPARE(Form2->Label2->text(), QStringLiteral("3 of 4"));
    QCOMPARE(Form2->PrintPreview1->ZoomState(), zsZoomOther);
    QCOMPARE(Form2->PrintPreview1->Zoom(), 80);
    // Page and zoom both changed, yet OnChange must come only once.
    QCOMPARE(changes.count(), 1);

    // Keys turn the page and the status, not the selector.
    QTest::keyClick(Form2->PrintPreview1, Qt::Key_PageDown);
    QCOMPARE(Form2->Label2->text(), QStringLiteral("4 of 4"));
    QCOMPARE(Form2->ComboBox1->currentText(), QStringLiteral("3"));
}

void TestPrintDialog::pageKeysTurnPagesWhereverTheFocusIs_data()
{
    // Holds object names, by which the test finds the control among Form2's children.
    QTest::addColumn<QString>("control");
    QTest::newRow("on the preview") << QStringLiteral("PrintPreview1");
    QTest::newRow("on the zoom spin edit") << QStringLiteral("CSpinEdit1");
    QTest::newRow("on the print button") << QStringLiteral("Button2");
}

// Sends the keys to one control per row. On four pages, Page Down leads to 2, Ctrl+Page Down to
// the last, Page Up to 3 and Ctrl+Page Up to the first.
void TestPrintDialog::pageKeysTurnPagesWhereverTheFocusIs()
{
    QFETCH(QString, control);
    printAndClose(textLines(200));
    auto *target = Form2->findChild<QWidget *>(control);
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key_PageDown);
    QCOMPARE(Form2->Label2->text(), QStringLiteral("2 of 4"));
    QTest::keyClick(target, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(Form2->Label2->text(), QStringLiteral("4 of 4"));
    QTest::keyClick(target, Qt::Key_PageUp);
    QCOMPARE(Form2->Label2->text(), QStringLiteral("3 of 4"));
    QTest::keyClick(target, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(Form2->Label2->text(), QStringLiteral("1 of 4"));
    // The keys must not reach the zoom, even when they are pressed on the spin edit.
    QCOMPARE(Form2->CSpinEdit1->Value(), 50);
    QCOMPARE(Form2->PrintPreview1->Zoom(), 50);
}

void TestPrintDialog::pickingThePageOnDisplayChangesNothing()
{
    printAndClose(textLines(100));
    QSignalSpy changes(Form2->PrintPreview1, &TPrintPreview::OnChange);
    // Index 0 is page 1, which is on display already, so neither a change signal nor a new status
    // is due.
    Q_EMIT Form2->ComboBox1->activated(0);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(Form2->PrintPreview1->CurrentPage(), 1);
    QCOMPARE(Form2->Label2->text(), QStringLiteral("1 of 2"));
}

void TestPrintDialog::printerSetupOpensThePrintDialog()
{
    // The dialog only chooses where "&Print" prints, and its button says so.
    QString confirm;
    // Reads the text of the button inside the callback, the only time the dialog is open, and then
    // cancels.
    testsupport::ModalAnswer cancel(
        [&confirm](QWidget *dialog) {
            if (auto *buttons = dialog->findChild<QDialogButtonBox *>())
                confirm = buttons->button(QDialogButtonBox::Ok)->text();
            qobject_cast<QDialog *>(dialog)->reject();
        },
        "QPrintDialog");
    Form2->Button1Click();
    QVERIFY(cancel.answered());
    QCOMPARE(confirm, QStringLiteral("OK"));
    // The setup dialog, the preview and Form2 have to use the same printer object. With a copy, a
    // choice made in the setup would not reach the print.
    QCOMPARE(Form2->PrinterSetupDialog1->printer(), &Form2->Printer());
    QCOMPARE(Form2->PrintPreview1->Printer(), &Form2->Printer());
}

// Goes through setup and print as two steps: the first only stores format and path in the printer,
// and Button2Click() then writes the file without opening the setup again.
void TestPrintDialog::printGoesWhereTheSetupChose()
{
    printAndClose(textLines(60));
    const QString path = testsupport::homeFolder() + QStringLiteral("/chosen.pdf");
    testsupport::ModalAnswer choosePdf(
        [&path](QWidget *dialog) {
            choosePdfFile(dialog, path);
            qobject_cast<QDialog *>(dialog)->accept();
        },
        "QPrintDialog");
    Form2->Button1Click();
    QVERIFY(choosePdf.answered());
    QCOMPARE(Form2->Printer().outputFormat(), QPrinter::PdfFormat);
    QCOMPARE(Form2->Printer().outputFileName(), path);
    Form2->Button2Click();
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // A PDF file starts with these characters, so this tells a real document from an empty or
    // foreign file.
    QVERIFY(pdf.readAll().startsWith("%PDF-"));
    pdf.remove();
}

// As a user sets them in the setup dialog, with its Options shown: pages 2
// to 3 of 4, two copies not collated, last page first.
void TestPrintDialog::theSetupsPagesCopiesAndOrderReachThePrint()
{
    printAndClose(textLines(200));
    const QString path = testsupport::homeFolder() + QStringLiteral("/range.pdf");
    // Filled in the callback and checked after the dialog is closed. A failing check inside the
    // callback would return from the callback only and leave the dialog open.
    QStringList cramped;
    testsupport::ModalAnswer choose(
        [&path, &cramped](QWidget *dialog) {
            choosePdfFile(dialog, path);
            // Made as small as it goes, as a window manager may open it.
            dialog->resize(1, 1);
            // Matches the label only as it reads while the Options are hidden, so a click never
            // folds away Options that are already shown.
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("&Options >>"))
                    button->click();
            }
            // With its Options open, every control has the room it needs.
            QCoreApplication::processEvents();
            for (QWidget *control : dialog->findChildren<QWidget *>()) {
                // Only controls with a text or value of their own are measured. Containers and
                // hidden controls are left out, as their width says nothing about cut-off text.
                const bool sized = qobject_cast<QLabel *>(control) || qobject_cast<QAbstractButton *>(control)
                    || qobject_cast<QAbstractSpinBox *>(control) || qobject_cast<QComboBox *>(control);
                if (sized && control->isVisible() && control->width() < control->minimumSizeHint().width())
                    cramped << QStringLiteral("%1 %2: %3 of %4 px")
                                   .arg(QLatin1String(control->metaObject()->className()), control->objectName())
                                   .arg(control->width())
                                   .arg(control->minimumSizeHint().width());
            }
            dialog->findChild<QRadioButton *>(QStringLiteral("printRange"))->click();
            dialog->findChild<QSpinBox *>(QStringLiteral("from"))->setValue(2);
            dialog->findChild<QSpinBox *>(QStringLiteral("to"))->setValue(3);
            dialog->findChild<QSpinBox *>(QStringLiteral("copies"))->setValue(2);
            // Without collating, the copies of a page follow one another. Collated, the same
            // settings would give pages 3, 2, 3, 2.
            dialog->findChild<QCheckBox *>(QStringLiteral("collate"))->setChecked(false);
            dialog->findChild<QCheckBox *>(QStringLiteral("reverse"))->setChecked(true);
            qobject_cast<QDialog *>(dialog)->accept();
        },
        "QPrintDialog");
    Form2->Button1Click();
    QVERIFY(choose.answered());
    QVERIFY2(cramped.isEmpty(), qPrintable(cramped.join(QStringLiteral(", "))));
    Form2->Button2Click();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    QStringList printed;
    // The first match on a page is its first line and so identifies the page: page 2 starts at 1 +
    // 53 = 54, page 3 at 1 + 2 * 53 = 107.
    static const QRegularExpression firstLine(QStringLiteral("line (\\d+)\\b"));
    // pdftotext ends each page with a form feed, so the split leaves an empty piece at the end,
    // which is skipped below.
    for (const QString &page : QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'))) {
        if (!page.trimmed().isEmpty())
            printed << firstLine.match(page).captured(1);
    }
    // 53 lines a page: pages 3, 3, 2, 2.
    QCOMPARE(printed,
             (QStringList{QStringLiteral("107"), QStringLiteral("107"), QStringLiteral("54"), QStringLiteral("54")}));
    QFile::remove(path);
}

void TestPrintDialog::printWithoutAPrinterSaysHowToPrintIntoAFile()
{
    printAndClose(textLines(10));
    // QPrinter falls back to PDF when there is no printer. PDF without a file name therefore means
    // that no destination has been chosen yet.
    QCOMPARE(Form2->Printer().outputFormat(), QPrinter::PdfFormat);
    QVERIFY(Form2->Printer().outputFileName().isEmpty());
    QString said;
    // If nothing is thrown, `said` stays empty and the comparison below fails, so no separate
    // failure is needed here.
    try {
        Form2->Button2Click();
    } catch (const PrintError &error) {
        said = error.message();
    }
    QCOMPARE(said,
             QStringLiteral("No printer is available. To print into a PDF file, choose \"printer setup\" and "
                            "pick \"Print to File (PDF)\" there"));
    QCOMPARE(Form2->PrintPreview1->State(), PreviewState::Idle);
    // The error has to arrive as an exception alone, with no message box left open and, as checked
    // next, no PDF file in the home folder.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(QDir(testsupport::homeFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
}

void TestPrintDialog::aTypedPageNumberShowsThatPage_data()
{
    QTest::addColumn<QString>("typed");
    // True presses Return in the box; false stands for leaving it without Return.
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QString>("status");
    // Each starts on page 2.
    QTest::newRow("a page number shows that page") << QStringLiteral("3") << true << QStringLiteral("3 of 4");
    QTest::newRow("a number past the last page shows the last")
        << QStringLiteral("99") << true << QStringLiteral("4 of 4");
    QTest::newRow("a number far past the last page, corrected in the box")
        << QStringLiteral("123456789") << true << QStringLiteral("4 of 4");
    QTest::newRow("0 shows the first page, and the box says 1")
        << QStringLiteral("0") << true << QStringLiteral("1 of 4");
    // The box was emptied before typing, so it also has to get its old page number back.
    QTest::newRow("letters are refused and the page stays") << QStringLiteral("x") << true << QStringLiteral("2 of 4");
    QTest::newRow("leaving the box after a number shows that page")
        << QStringLiteral("3") << false << QStringLiteral("3 of 4");
    QTest::newRow("leaving the box after 0 shows the first page")
        << QStringLiteral("0") << false << QStringLiteral("1 of 4");
}

void TestPrintDialog::aTypedPageNumberShowsThatPage()
{
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(QString, status);
    printAndClose(textLines(200));
    Form2->ComboBox1->setCurrentIndex(1);
    // Called directly, because setCurrentIndex() alone does not count as a choice by the user.
    Form2->ComboBox1Change(1);
    QCOMPARE(Form2->Label2->text(), QStringLiteral("2 of 4"));
    QLineEdit *number = Form2->ComboBox1->lineEdit();
    // Removes the old number first; otherwise the typed digits would be added to the 2 already in
    // the box.
    number->selectAll();
    QTest::keyClick(number, Qt::Key_Delete);
    QTest::keyClicks(number, typed);
    if (enter)
        QTest::keyClick(number, Qt::Key_Return);
    else
        Q_EMIT number->editingFinished();
    QCOMPARE(Form2->Label2->text(), status);
    // Takes the part before the first space, so "4 of 4" gives "4": a typed 99 must be replaced by
    // the page really shown.
    QCOMPARE(Form2->ComboBox1->currentText(), status.section(QLatin1Char(' '), 0, 0));
    QCOMPARE(number->text(), Form2->ComboBox1->currentText());
    QCOMPARE(Form2->PrintPreview1->Zoom(), 50);
}

void TestPrintDialog::screenReadersReadThePageStatusAndTheSelector()
{
    printAndClose(textLines(200));
    // Turns the page by key, which changes the status but not the selector, so the two are
    // expected to read 2 and 1 below.
    QTest::keyClick(Form2->PrintPreview1, Qt::Key_PageDown);
    QAccessibleInterface *status = QAccessible::queryAccessibleInterface(Form2->Label2);
    QCOMPARE(status->text(QAccessible::Name), QStringLiteral("Page status"));
    // The label's accessible name is a fixed description; the status itself is read through the
    // text interface, which is null for a widget that offers none.
    QAccessibleTextInterface *text = status->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("2 of 4"));

    QAccessibleInterface *selector = QAccessible::queryAccessibleInterface(Form2->ComboBox1);
    QCOMPARE(selector->role(), QAccessible::ComboBox);
    QCOMPARE(selector->text(QAccessible::Name), QStringLiteral("Page"));
    QCOMPARE(selector->text(QAccessible::Value), QStringLiteral("1"));
    QStringList parts;
    // The parts of the selector, its list and its edit field, need names of their own, since a
    // screen reader can reach each separately.
    for (int i = 0; i < selector->childCount(); ++i)
        parts << selector->child(i)->text(QAccessible::Name);
    QCOMPARE(parts, (QStringList{QStringLiteral("Pages"), QStringLiteral("Page number")}));
}

FORMWREN_TEST_MAIN(TestPrintDialog)
#include "tst_printdialog.moc"
