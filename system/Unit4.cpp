#include "Unit4.h"

#include "CommandGuard.h"
#include "FormPlacement.h"
#include "MILAssociate.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

const QString kExtension = QStringLiteral(".ATT");

// The framework's simple message box: the text, an OK button, no icon,
// captioned with the application title.
void ShowMessage(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ShowMessage"));
    box.exec();
}

} // namespace

TForm4::TForm4(TMILAssociate &association, const QString &title, QWidget *parent)
    : QDialog(parent)
    , m_association(association)
    , m_title(title)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Formwren Setup"));
    // A fixed dialog frame whose title bar has only the close box.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(138, 118);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);

    // The buttons lie within the group box's frame but belong to the dialog.
    // They come first in the tab order, the group box last, below them.
    Button1 = new QPushButton(QStringLiteral("Associate"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(32, 32, 73, 25);
    Button2 = new QPushButton(QStringLiteral("Unassociate"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(32, 64, 75, 25);

    GroupBox1 = new QGroupBox(QStringLiteral(".ATT file type"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 8, 121, 97);
    GroupBox1->lower();

    connect(Button1, &QPushButton::clicked, this, commandguard::guarded(this, &TForm4::Button1Click));
    connect(Button2, &QPushButton::clicked, this, commandguard::guarded(this, &TForm4::Button2Click));
}

void TForm4::Button1Click()
{
    m_association.Unassociate(kExtension);
    m_association.Associate(kExtension);
    ShowMessage(this, m_title, QStringLiteral("Done!"));
    close();
}

void TForm4::Button2Click()
{
    m_association.Unassociate(kExtension);
    ShowMessage(this, m_title, QStringLiteral("Done!"));
    close();
}

void TForm4::showEvent(QShowEvent *event)
{
    // Centred on the screen, not on the main window.
    centreOnScreen(this);
    QDialog::showEvent(event);
}
