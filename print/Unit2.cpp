#include "Unit2.h"

#include "CSpinEdit.h"
#include "Error.h"
#include "FormBuilder.h"
#include "PageSelector.h"
#include "PrintJob.h"
#include "PrintPreview.h"
#include "StatusLabel.h"
#include "StatusLine.h"
#include "NativePath.h"
#include "WorkProgressDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QScreen>
#include <QStyle>

#include <algorithm>

TForm2::TForm2(QWidget *parent)
    : QDialog(parent)
{
    FormBuilder build(this, "Form2", tr("Print preview"),
                      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint);
    setFixedSize(532, 349);

    PrintPreview1 = build.add<TPrintPreview>({"PrintPreview1", {}, {0, 0, 425, 345}, tr("Page preview")});
    PrintPreview1->setPaperWidth(2101);
    PrintPreview1->setPaperHeight(2971);
    PrintPreview1->setMarginLeft(69);
    PrintPreview1->setMarginTop(69);
    PrintPreview1->setMarginRight(101);
    PrintPreview1->setMarginBottom(69);
    PrintPreview1->setZoomState(zsZoomOther);
    PageFontSpec pageFont;
    pageFont.name = QStringLiteral("Arial");
    pageFont.height = -28;
    PrintPreview1->setFont(pageFont);
    PrintPreview1->verticalScrollBar()->setAccessibleName(tr("Vertical scroll bar"));
    PrintPreview1->horizontalScrollBar()->setAccessibleName(tr("Horizontal scroll bar"));

    Label1 = build.add<QLabel>({"Label1", tr("ZOOM"), {462, 40, 0, 0}});
    QFont bold = formbuilder::formFont();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->adjustSize();

    CSpinEdit1 = build.add<TCSpinEdit>({"CSpinEdit1", {}, {452, 56, 57, 30}, tr("Zoom")});
    CSpinEdit1->setMinValue(10);
    CSpinEdit1->setMaxValue(300);
    CSpinEdit1->setIncrement(10);
    CSpinEdit1->setValue(50);
    CSpinEdit1->setEditorEnabled(false);
    QFont spinFont = bold;
    spinFont.setPixelSize(16);
    CSpinEdit1->setFont(spinFont);

    Button1 = build.addButton({"Button1", tr("printer setup"), {443, 112, 75, 25}}, &TForm2::Button1Click);
    Button2 = build.addButton({"Button2", tr("&Print"), {443, 160, 75, 25}}, &TForm2::Button2Click);

    Label3 = build.add<QLabel>({"Label3", tr("Page:"), {440, 212, 0, 0}});
    Label3->adjustSize();

    ComboBox1 = build.add<PageSelector>({"ComboBox1", {}, {472, 208, 49, 21}, tr("Page")});
    Label3->setBuddy(ComboBox1);

    Label2 = build.add<StatusLabel>({"Label2", {}, {464, 232, 0, 0}, tr("Page status")});

    // Says for a while, over the preview's foot, where a print went.
    StatusLine1 = build.add<StatusLine>({"StatusLine1", {}, {0, 327, 425, 18}, tr("Status")});

    // The dialog's cancel button: Escape presses it too.
    BitBtn1 = build.addButton({"BitBtn1", tr("&Cancel"), {443, 296, 75, 25}}, &QDialog::reject);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    formbuilder::setTabOrder({PrintPreview1, CSpinEdit1, Button1, Button2, BitBtn1, ComboBox1});

    build.connect(PrintPreview1, &TPrintPreview::OnChange, &TForm2::PrintPreview1Change);
    build.connect(CSpinEdit1, &TCSpinEdit::OnChange, &TForm2::CSpinEdit1Change);
    build.connect(ComboBox1, &QComboBox::activated, &TForm2::ComboBox1Change);

    // Ctrl+P prints from the preview as it does everywhere else.
    auto *printKey = new QShortcut(
        QKeySequence::keyBindings(QKeySequence::Print).value(0, QKeySequence(Qt::CTRL | Qt::Key_P)), this);
    build.connect(printKey, &QShortcut::activated, [this] { Button2->click(); });

    PrintPreview1Change();
}

TForm2::~TForm2() = default;

QPrinter &TForm2::Printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        PrintPreview1->setPrinter(m_printer.get());
    }
    return *m_printer;
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    // Page Up and Page Down turn the preview's pages wherever the focus is
    // in the dialog: a control that has no use for them passes them here.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        QCoreApplication::sendEvent(PrintPreview1, event);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm2::CSpinEdit1Change() { PrintPreview1->setZoom(CSpinEdit1->Value()); }

void TForm2::Button1Click()
{
    if (!PrinterSetupDialog1) {
        PrinterSetupDialog1 = new QPrintDialog(&Printer(), this);
        PrinterSetupDialog1->setObjectName(QStringLiteral("PrinterSetupDialog1"));
        PrinterSetupDialog1->setWindowTitle(tr("Printer setup"));
        // What "&Print" honours: pages, the page on display, copies and
        // their collation (and the order, which Qt's dialog always offers).
        PrinterSetupDialog1->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange
                                        | QAbstractPrintDialog::PrintCurrentPage
                                        | QAbstractPrintDialog::PrintCollateCopies);
        // The dialog only chooses the printer; "&Print" prints. Its confirm
        // button says so where the dialog is Qt's own (a native one keeps
        // its own words).
        if (auto *buttons = PrinterSetupDialog1->findChild<QDialogButtonBox *>()) {
            if (QPushButton *confirm = buttons->button(QDialogButtonBox::Ok))
                confirm->setText(tr("OK"));
        }
    }
    PrinterSetupDialog1->setMinMax(1, std::max(1, PrintPreview1->TotalPages()));
    PrinterSetupDialog1->exec();
}

void TForm2::Button2Click()
{
    Printer();
    // Only a print that would start needs a printer: one under way ignores
    // this press, as does a preview without pages.
    const bool wouldStart = PrintPreview1->State() == PreviewState::Idle && PrintPreview1->TotalPages() > 0;
    if (wouldStart && printing::destinationOf(*PrintPreview1->Printer()) == printing::Destination::None)
        throw PrintError(tr("No printer is available. To print into a PDF file, choose \"printer setup\" "
                            "and pick \"Print to File (PDF)\" there"));
    WorkProgressDialog progress(this, tr("Printing the pages…"));
    if (!PrintPreview1->PrintAll(&progress))
        return;
    // A print ends without a sign of its own: say where the pages went.
    const QPrinter &printer = *PrintPreview1->Printer();
    if (printing::destinationOf(printer) == printing::Destination::PdfFile)
        StatusLine1->say(
            tr("Printed to %1").arg(nativepath::display(QDir::toNativeSeparators(printer.outputFileName()))));
    else
        StatusLine1->say(tr("Sent to the printer %1").arg(printer.printerName()));
}

void TForm2::PrintPreview1Change()
{
    const int page = PrintPreview1->CurrentPage();
    Label2->showStatus(page == 0 ? tr("Empty") : tr("%1 of %2").arg(page).arg(PrintPreview1->TotalPages()));
}

void TForm2::ComboBox1Change(int index)
{
    PrintPreview1->setCurrentPage(ComboBox1->itemText(index).toInt());
    PrintPreview1->setZoom(CSpinEdit1->Value());
}
