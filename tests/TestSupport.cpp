#include "TestSupport.h"

#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>

namespace testsupport {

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
        m_timer.stop();
        m_answered = true;
        m_title = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            m_text = box->text();
        m_handler(modal);
        return;
    }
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
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return enter.isAccepted();
}

} // namespace testsupport
