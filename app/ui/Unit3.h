#pragma once

// TForm3, the About box: the program's picture, name, version, copyright and
// a few lines on where to get help. Shown modally from the Info menu.

#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TForm3 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);

    QFrame *Panel1 = nullptr;
    QLabel *ProgramIcon = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Version = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Copyright = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Comments = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *OKButton = nullptr;

public Q_SLOTS:
    void FormActivate();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
