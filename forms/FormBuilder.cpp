#include "FormBuilder.h"

#include "CaptionFitting.h"
#include "FormPlacement.h"
#include "NativePath.h"

#include <QAbstractButton>
#include <QDropEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

QStringList localFiles(const QMimeData *source)
{
    QStringList paths;
    if (!source || !source->hasUrls())
        return paths;
    for (const QUrl &url : source->urls()) {
        if (url.isLocalFile())
            paths << nativepath::fromLocalFileUrl(url);
    }
    return paths;
}

namespace formbuilder {
namespace {

// Gives the captions of a form the room they need and centres it when it is
// first shown, before the form's own showEvent()
// runs, and then leaves it be: a window the user moved comes back where it
// was, when it is restored from minimised, brought forward by a later start
// or opened again. A child of the form, so it lives exactly as long as the
// form.
class FirstShowPlacement : public QObject
{
public:
    explicit FirstShowPlacement(QWidget *form)
        : QObject(form)
    {
        form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            // Its controls are shown, the window not yet: a longer
            // translation gets its room before the form is centred.
            captionfitting::fit(static_cast<QWidget *>(watched));
            centreOnScreen(static_cast<QWidget *>(watched));
        }
        return false;
    }
};

// Takes the drags and drops that reach a form and hands the local files
// dropped to the form's handler; a child of the form.
class FileDropTarget : public QObject
{
public:
    FileDropTarget(QWidget *form, std::function<void(const QStringList &)> handler)
        : QObject(form)
        , m_handler(std::move(handler))
    {
        form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::DragEnter) {
            auto *enter = static_cast<QDragEnterEvent *>(event);
            if (!localFiles(enter->mimeData()).isEmpty())
                enter->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            drop(static_cast<QDropEvent *>(event));
            return true;
        }
        return false;
    }

private:
    void drop(QDropEvent *event)
    {
        const QStringList files = localFiles(event->mimeData());
        if (files.isEmpty())
            return;
        event->acceptProposedAction();
        // A drop is a command like any other: its failure (a file that
        // cannot be read) is reported here and never unwinds through Qt's
        // event code.
        commandguard::run([this, &files] { m_handler(files); });
    }

    std::function<void(const QStringList &)> m_handler;
};

} // namespace

QFont formFont()
{
    // The forms' fixed places are laid out for this font; the application
    // object says what stands in for it where the system lacks it.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

void setUpForm(QWidget *form, const char *name, const QString &title, Qt::WindowFlags flags)
{
    form->setObjectName(QString::fromLatin1(name));
    form->setWindowTitle(title);
    form->setWindowFlags(flags);
    form->setFont(formFont());
    new FirstShowPlacement(form);
}

void applyRow(QWidget *control, const FormRow &row)
{
    control->setObjectName(QString::fromLatin1(row.name));
    if (!row.caption.isEmpty()) {
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->setText(row.caption);
        else if (auto *label = qobject_cast<QLabel *>(control))
            label->setText(row.caption);
        else if (auto *group = qobject_cast<QGroupBox *>(control))
            group->setTitle(row.caption);
    }
    if (row.geometry.width() == 0 && row.geometry.height() == 0)
        control->move(row.geometry.topLeft());
    else
        control->setGeometry(row.geometry);
    if (!row.accessibleName.isEmpty())
        control->setAccessibleName(row.accessibleName);
}

void acceptFileDrops(QWidget *form, std::function<void(const QStringList &)> handler)
{
    new FileDropTarget(form, std::move(handler));
    form->setAcceptDrops(true);
}

void setButtonKind(QPushButton *button, ButtonKind kind)
{
    switch (kind) {
    case ButtonKind::Command:
        button->setAutoDefault(false);
        break;
    case ButtonKind::Dialog:
        break;
    case ButtonKind::Default:
        button->setDefault(true);
        break;
    }
}

void setTabOrder(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

QList<QKeySequence> standardShortcuts(QKeySequence::StandardKey key, const QKeySequence &fallback)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty())
        keys << fallback;
    return keys;
}

} // namespace formbuilder
