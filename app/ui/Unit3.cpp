#include "Unit3.h"

#include "Artwork.h"
#include "FormPlacement.h"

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
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(301, 352);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);

    Panel1 = new TwoBevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 281, 297);
    Panel1->setAccessibleName(QStringLiteral("About Formwren"));

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 65, 57);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setAccessibleName(QStringLiteral("Formwren icon"));

    auto label = [this](const char *name, const QString &text, int x, int y) {
        auto *l = new QLabel(text, Panel1);
        l->setObjectName(QString::fromLatin1(name));
        l->move(x, y);
        return l;
    };
    ProductName = label("ProductName", QStringLiteral("Product Name:"), 88, 16);
    Label1 = label("Label1", QStringLiteral("Formwren"), 168, 16);
    Version = label("Version", QStringLiteral("Version:"), 88, 40);
    Label2 = label("Label2", QStringLiteral("1.0 (006)"), 136, 40);
    Copyright = label("Copyright", QStringLiteral("Copyright:"), 8, 80);
    Label3 = label("Label3", QStringLiteral("\u00A9 2026 The Formwren developers"), 64, 80);
    Comments = label("Comments", QStringLiteral("Comments:"), 8, 104);
    Comments->setWordWrap(true);

    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(64, 104, 209, 185);
    Memo1->setReadOnly(true);
    Memo1->setAccessibleName(QStringLiteral("Comments"));
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setBackgroundRole(QPalette::Button);
    Memo1->viewport()->setBackgroundRole(QPalette::Button);
    Memo1->setPlainText(QStringLiteral("This is an .att files viewer; it's so easy \n"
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

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(111, 316, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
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
    // Centred on the screen when shown.
    centreOnScreen(this);
    // The picture is drawn when the box is first shown, not at start-up,
    // where the box is made but most runs never show it.
    if (ProgramIcon->pixmap().isNull())
        ProgramIcon->setPixmap(artwork::programPicture(QSize(130, 114)));
    QDialog::showEvent(event);
}
