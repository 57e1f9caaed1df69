#include "Unit2.h"

#include "CommandGuard.h"
#include "FormPlacement.h"
#include "CSpinEdit.h"
#include "PrintPreview.h"
#include "WorkProgressDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QScreen>
#include <QStyle>

TForm2::TForm2(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Print preview"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(532, 349);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);

    PrintPreview1 = new TPrintPreview(this);
    PrintPreview1->setObjectName(QStringLiteral("PrintPreview1"));
    PrintPreview1->setAccessibleName(QStringLiteral("Page preview"));
    PrintPreview1->setGeometry(0, 0, 425, 345);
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

    Label1 = new QLabel(QStringLiteral("ZOOM"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = font;
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->move(462, 40);
    Label1->adjustSize();

    CSpinEdit1 = new TCSpinEdit(this);
    CSpinEdit1->setObjectName(QStringLiteral("CSpinEdit1"));
    CSpinEdit1->setAccessibleName(QStringLiteral("Zoom"));
    CSpinEdit1->setGeometry(452, 56, 57, 30);
    CSpinEdit1->setMinValue(10);
    CSpinEdit1->setMaxValue(300);
    CSpinEdit1->setIncrement(10);
    CSpinEdit1->setValue(50);
    CSpinEdit1->setEditorEnabled(false);
    QFont spinFont = bold;
    spinFont.setPixelSize(16);
    CSpinEdit1->setFont(spinFont);

    const auto makeButton = [this](const char *name, const QString &caption, QRect geometry) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(geometry);
        button->setAutoDefault(false);
        return button;
    };
    Button1 = makeButton("Button1", QStringLiteral("printer setup"), {443, 112, 75, 25});
    Button2 = makeButton("Button2", QStringLiteral("&Print"), {443, 160, 75, 25});

    Label3 = new QLabel(QStringLiteral("Page:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->move(440, 212);
    Label3->adjustSize();

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setAccessibleName(QStringLiteral("Page"));
    ComboBox1->setEditable(false);
    ComboBox1->setGeometry(472, 208, 49, 21);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAccessibleName(QStringLiteral("Page status"));
    Label2->move(464, 232);

    // The dialog's cancel button: Escape presses it too.
    BitBtn1 = makeButton("BitBtn1", QStringLiteral("&Cancel"), {443, 296, 75, 25});
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    setTabOrder(PrintPreview1, CSpinEdit1);
    setTabOrder(CSpinEdit1, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, BitBtn1);
    setTabOrder(BitBtn1, ComboBox1);

    connect(PrintPreview1, &TPrintPreview::OnChange, this, commandguard::guarded(this, &TForm2::PrintPreview1Change));
    connect(CSpinEdit1, &TCSpinEdit::OnChange, this, commandguard::guarded(this, &TForm2::CSpinEdit1Change));
    connect(Button1, &QPushButton::clicked, this, commandguard::guarded(this, &TForm2::Button1Click));
    connect(Button2, &QPushButton::clicked, this, commandguard::guarded(this, &TForm2::Button2Click));
    connect(ComboBox1, &QComboBox::activated, this, commandguard::guarded(this, &TForm2::ComboBox1Change));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);

    // Ctrl+P prints from the preview as it does everywhere else.
    auto *printKey = new QShortcut(
        QKeySequence::keyBindings(QKeySequence::Print).value(0, QKeySequence(Qt::CTRL | Qt::Key_P)), this);
    connect(printKey, &QShortcut::activated, Button2, &QPushButton::click);

    PrintPreview1Change();
}

TForm2::~TForm2() = default;

void TForm2::showEvent(QShowEvent *event)
{
    // Centred on the screen, not on the main window.
    centreOnScreen(this);
    QDialog::showEvent(event);
}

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
        PrinterSetupDialog1->setWindowTitle(QStringLiteral("Printer setup"));
        // Every page is printed, so there is no range to choose.
        PrinterSetupDialog1->setOptions(QAbstractPrintDialog::PrintToFile);
    }
    PrinterSetupDialog1->exec();
}

void TForm2::Button2Click()
{
    Printer();
    WorkProgressDialog progress(this, QStringLiteral("Printing the pages\u2026"));
    PrintPreview1->PrintAll(&progress);
}

void TForm2::PrintPreview1Change()
{
    const int page = PrintPreview1->CurrentPage();
    Label2->setText(page == 0 ? QStringLiteral("Empty")
                              : QStringLiteral("%1 of %2").arg(page).arg(PrintPreview1->TotalPages()));
    Label2->adjustSize();
}

void TForm2::ComboBox1Change(int index)
{
    PrintPreview1->setCurrentPage(ComboBox1->itemText(index).toInt());
    PrintPreview1->setZoom(CSpinEdit1->Value());
}
