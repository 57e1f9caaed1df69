#pragma once

// TForm4, the Setup dialog: two buttons that associate the .ATT file type
// with the program, or remove that association, through the association
// component it is given (the main window's), then say "Done!" and close. A
// failure ends the click at once: the error box shows it, no "Done!", the
// dialog stays open.

#include <QDialog>
#include <QString>

class QGroupBox;
class QPushButton;
class TMILAssociate;

class TForm4 : public QDialog
{
    Q_OBJECT

public:
    // `association` does the work of both buttons and must outlive the
    // dialog; `title` captions its "Done!" box.
    TForm4(TMILAssociate &association, const QString &title, QWidget *parent = nullptr);

    QGroupBox *GroupBox1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

public Q_SLOTS:
    void Button1Click();
    void Button2Click();

private:
    TMILAssociate &m_association;
    QString m_title;
};
