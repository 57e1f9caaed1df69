#pragma once

// TForm4, the Setup dialog: two buttons that associate the .ATT file type
// with the program, or remove that association, through the main window's
// association component, then say "Done!" and close. A failure ends the
// click at once: the error box shows it, no "Done!", the dialog stays open.

#include <QDialog>

class QGroupBox;
class QPushButton;

class TForm4 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm4(QWidget *parent = nullptr);

    QGroupBox *GroupBox1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

public Q_SLOTS:
    void Button1Click();
    void Button2Click();

protected:
    void showEvent(QShowEvent *event) override;
};
