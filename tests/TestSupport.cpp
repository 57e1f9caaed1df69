/*
 * Drives widgets as a user would and measures what a message box shows. A command that opens a
 * modal dialog blocks in that dialog's own event loop, so the answer has to be set up before the
 * command runs: ModalAnswer's timer goes on firing inside the nested loop, and poll() hands the
 * dialog to the handler. answerInStartFolder() joins this to typeAndAccept() for file dialogs.
 * dropOn() and cutMessageText() need no timer and work on widgets that the caller has made.
 */
#include "TestSupport.h"

#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextLayout>
#include <QWidget>

#include <cmath>

namespace testsupport {

// The timeout becomes a count of 20 ms polls, so 5000 ms gives 250. The class name is kept as a
// bare pointer, and the string must outlive this object, as a literal does.
ModalAnswer::ModalAnswer(Handler handler, const char *className, int timeoutMs)
    : m_handler(std::move(handler))
    , m_className(className)
    , m_remaining(timeoutMs / 20)
{
    m_timer.setInterval(20);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { poll(); });
    m_timer.start();
}

ModalAnswer::~ModalAnswer() { m_timer.stop(); }

void ModalAnswer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && (!m_className || modal->inherits(m_className)) && modal->isVisible()) {
        // Stopped before the handler runs, because a handler that enters an event loop of its own
        // would otherwise be polled again and called twice.
        m_timer.stop();
        m_answered = true;
        m_title = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            m_text = box->text();
        m_handler(modal);
        return;
    }
    // A modal widget of another class, or one not yet visible, uses up the count just as no dialog
    // does.
    if (--m_remaining <= 0) {
        m_timer.stop();
        // Close whatever is open so that the test does not hang.
        if (modal)
            modal->close();
    }
}

void typeAndAccept(QWidget *fileDialog, const QString &path)
{
    auto *dialog = qobject_cast<QFileDialog *>(fileDialog);
    auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    nameBox->setText(path);
    // accept() is protected in QFileDialog but public in QDialog. The cast gives access, and the
    // virtual call still runs the file dialog's own version.
    static_cast<QDialog *>(dialog)->accept();
}

QString answerInStartFolder(const std::function<void()> &command, const QString &name)
{
    QString startFolder;
    ModalAnswer answer(
        [&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            startFolder = dialog->directory().absolutePath();
            typeAndAccept(dialog, startFolder + QLatin1Char('/') + name);
        },
        "QFileDialog");
    command();
    return answer.answered() ? startFolder : QStringLiteral("<no dialog>");
}

bool dropOn(QWidget *target, const QMimeData &mime)
{
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The enter goes first because QApplication passes the move and the drop to the widget that
    // accepted it.
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return enter.isAccepted();
}

namespace {

// The size `text` needs in lines of at most `width` pixels, wrapped as `mode`
// says.
QSize wrappedSize(const QString &text, const QFont &font, int width, QTextOption::WrapMode mode)
{
    QString lines = text;
    // QTextLayout lays out a single paragraph and breaks it at a line separator, not at a newline.
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, font);
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
        // A word that cannot be broken keeps its natural width, say 340 in a line of 300, and that
        // excess tells the caller of a cut.
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return {int(std::ceil(widest)), int(std::ceil(height))};
}

} // namespace

QString cutMessageText(const QMessageBox *box)
{
    QList<const QLabel *> showing;
    for (const QLabel *label : box->findChildren<QLabel *>()) {
        if (label->isVisible() && label->text() == box->text())
            showing.append(label);
    }
    if (showing.size() != 1)
        return QStringLiteral("%1 visible labels show the text").arg(showing.size());
    const QLabel *label = showing.constFirst();
    const QRect room = label->contentsRect();
    const QRect inBox(label->mapTo(box, room.topLeft()), room.size());
    if (!box->rect().contains(inBox))
        return QStringLiteral("the text's room %1,%2 %3x%4 lies outside the box of %5x%6")
            .arg(inBox.x())
            .arg(inBox.y())
            .arg(inBox.width())
            .arg(inBox.height())
            .arg(box->width())
            .arg(box->height());
    // Qt's own label breaks lines at word boundaries only, so a word longer
    // than a line runs past its edge; a label of the program's breaks it.
    const bool breaksWords = label->objectName() != QStringLiteral("qt_msgbox_label");
    const QTextOption::WrapMode mode = !label->wordWrap() ? QTextOption::NoWrap
        : breaksWords                                     ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                          : QTextOption::WordWrap;
    const QSize needed = wrappedSize(label->text(), label->font(), room.width(), mode);
    if (needed.width() > room.width() || needed.height() > room.height())
        return QStringLiteral("the text needs %1x%2 and has %3x%4")
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height());
    return {};
}

} // namespace testsupport
