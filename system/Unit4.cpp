#include "Unit4.h"

#include "FormBuilder.h"
#include "MILAssociate.h"

#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>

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
    // A fixed dialog frame whose title bar has only the close box.
    FormBuilder build(this, "Form4", tr("Formwren Setup"),
                      Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint);
    setFixedSize(138, 118);

    // The buttons lie within the group box's frame but belong to the dialog.
    // They come first in the tab order, the group box last, below them.
    Button1 = build.addButton({"Button1", tr("Associate"), {32, 32, 73, 25}}, &TForm4::Button1Click,
                              ButtonKind::Dialog);
    Button2 = build.addButton({"Button2", tr("Unassociate"), {32, 64, 75, 25}}, &TForm4::Button2Click,
                              ButtonKind::Dialog);

    GroupBox1 = build.add<QGroupBox>({"GroupBox1", tr(".ATT file type"), {8, 8, 121, 97}});
    GroupBox1->lower();
}

void TForm4::Button1Click()
{
    m_association.Unassociate(kExtension);
    m_association.Associate(kExtension);
    ShowMessage(this, m_title, tr("Done!"));
    close();
}

void TForm4::Button2Click()
{
    m_association.Unassociate(kExtension);
    ShowMessage(this, m_title, tr("Done!"));
    close();
}
