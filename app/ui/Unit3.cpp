#include "Unit3.h"

#include "Artwork.h"
#include "FormBuilder.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <qdrawutil.h>

namespace {

// A panel with two bevels of one pixel each: a lowered outer one, the panel
// set into the box, and a raised inner one, its face standing up again.
// QFrame draws one bevel only, so this frame draws both itself.
class TwoBevelPanel : public QFrame
{
public:
    explicit TwoBevelPanel(QWidget *parent)
        : QFrame(parent)
    {
        setContentsMargins(2, 2, 2, 2);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), palette(), true, 1);
        qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), false, 1);
    }
};

} // namespace

TForm3::TForm3(QWidget *parent)
    : QDialog(parent)
{
    FormBuilder build(this, "Form3", tr("About"),
                      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(301, 352);

    Panel1 = build.add<TwoBevelPanel>({"Panel1", {}, {8, 8, 281, 297}, tr("About Formwren")});

    build.setControlParent(Panel1);
    ProgramIcon = build.add<QLabel>({"ProgramIcon", {}, {8, 8, 65, 57}, tr("Formwren icon")});
    ProgramIcon->setScaledContents(true);

    // The labels keep the size of their text.
    ProductName = build.add<QLabel>({"ProductName", tr("Product Name:"), {88, 16, 0, 0}});
    Label1 = build.add<QLabel>({"Label1", QStringLiteral("Formwren"), {168, 16, 0, 0}});
    Version = build.add<QLabel>({"Version", tr("Version:"), {88, 40, 0, 0}});
    Label2 = build.add<QLabel>({"Label2", QStringLiteral("1.0 (006)"), {136, 40, 0, 0}});
    Copyright = build.add<QLabel>({"Copyright", tr("Copyright:"), {8, 80, 0, 0}});
    Label3 = build.add<QLabel>({"Label3", tr("© 2026 The Formwren developers"), {64, 80, 0, 0}});
    Comments = build.add<QLabel>({"Comments", tr("Comments:"), {8, 104, 0, 0}});
    Comments->setWordWrap(true);

    Memo1 = build.add<QPlainTextEdit>({"Memo1", {}, {64, 104, 209, 185}, tr("Comments")});
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setBackgroundRole(QPalette::Button);
    Memo1->viewport()->setBackgroundRole(QPalette::Button);
    Memo1->setPlainText(tr("This is an .att files viewer; it's so easy \n"
                           "to use that doesn't need a real help\n"
                           "If you need more information please \n"
                           "connect to\n"
                           "https://formwren.example.org/\n"
                           "https://formwren.example.org/guide/\n"
                           "or\n"
                           "https://mirror.formwren.example.net/\n"
                           "\n"
                           "or send an email to:\n"
                           "support@formwren.example.org\n"
                           "\n"
                           "Thank You"));

    build.setControlParent(this);
    OKButton = build.addButton({"OKButton", tr("OK"), {111, 316, 75, 25}}, &QDialog::accept, ButtonKind::Default);
}

void TForm3::FormActivate() { OKButton->setFocus(); }

bool TForm3::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void TForm3::showEvent(QShowEvent *event)
{
    // The form builder has centred the box on the screen. The picture is drawn when the box is first shown, not at
    // start-up, where the box is made but most runs never show it.
    if (ProgramIcon->pixmap().isNull())
        ProgramIcon->setPixmap(artwork::programPicture(QSize(130, 114)));
    QDialog::showEvent(event);
}
