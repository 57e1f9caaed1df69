#pragma once

// TForm2, the print preview dialog: the preview component with the pages the
// Print command recorded, the zoom spin edit, the page selector (which also
// takes a typed page number) and status, printer setup and "&Print", which
// says so when there is no printer to print on. The dialog keeps the program's printer object:
// the printer chosen in the setup dialog, a queue or a PDF file, is where
// "&Print" sends the pages.

#include "PageSelector.h"
#include "StatusLabel.h"

#include <QDialog>

#include <memory>

class QLabel;
class StatusLine;
class QPrintDialog;
class QPrinter;
class QPushButton;
class TCSpinEdit;
class TPrintPreview;

class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    TPrintPreview *PrintPreview1 = nullptr;
    QLabel *Label1 = nullptr;
    TCSpinEdit *CSpinEdit1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QLabel *Label3 = nullptr;
    PageSelector *ComboBox1 = nullptr;
    StatusLabel *Label2 = nullptr;
    // Says for a while where the last print went.
    StatusLine *StatusLine1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    // The system's printer setup dialog, made on first use.
    QPrintDialog *PrinterSetupDialog1 = nullptr;

    // The program's printer object, made on first use.
    QPrinter &Printer();

public Q_SLOTS:
    void CSpinEdit1Change();
    void Button1Click();
    void Button2Click();
    void PrintPreview1Change();
    void ComboBox1Change(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<QPrinter> m_printer;
};
