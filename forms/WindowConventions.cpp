#include "WindowConventions.h"

#include "FormBuilder.h"
#include "MessageBoxText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>

namespace windowconventions {
namespace {

// Room beside the title in a window manager's title bar, in lines of the
// title font: the window's icon, the close box and the gaps around them.
constexpr int kTitleChromeLines = 5;

// A line drawn across a form is a separator to a screen reader, as a menu's
// is; Qt makes every frame a "frame", which screen readers take for a window.
QAccessibleInterface *lineAccessible(const QString &, QObject *object)
{
    auto *frame = qobject_cast<QFrame *>(object);
    if (!frame || (frame->frameShape() != QFrame::HLine && frame->frameShape() != QFrame::VLine))
        return nullptr;
    return new QAccessibleWidget(frame, QAccessible::Separator);
}

bool isDialog(const QWidget *window) { return window->isWindow() && window->windowType() == Qt::Dialog; }

// Enter and Return, on the main keyboard or the keypad, with no other key held.
bool isEnter(const QKeyEvent *key)
{
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    return enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool isModalDialog(const QWidget *window) { return isDialog(window) && window->windowModality() != Qt::NonModal; }

// A modal dialog keeps its title, its system menu when it had one, and its
// close box; it loses minimise and maximise. The widget's flags change
// without re-creating its window (which would hide it), and the window
// system is told directly, before the window is mapped.
void keepModalTitleBarPlain(QWidget *dialog)
{
    Qt::WindowFlags flags = dialog->windowFlags();
    if (!flags.testFlag(Qt::CustomizeWindowHint))
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags &= ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    if (flags == dialog->windowFlags())
        return;
    dialog->overrideWindowFlags(flags);
    if (QWindow *window = dialog->windowHandle())
        window->setFlags(flags);
}

// Some window managers (openbox) offer minimise on every dialog whatever
// its hints say, and minimise the window that waits for it along with it.
// A minimised modal dialog comes straight back, and its owner with it.
void refuseMinimising(QWidget *dialog)
{
    QMetaObject::invokeMethod(
        dialog,
        [dialog] {
            if (!dialog->isVisible() || !dialog->isMinimized())
                return;
            dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized);
            dialog->raise();
            dialog->activateWindow();
        },
        Qt::QueuedConnection);
}

QString iconName(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Critical:
        return QCoreApplication::translate("WindowConventions", "Error");
    case QMessageBox::Warning:
        return QCoreApplication::translate("WindowConventions", "Warning");
    case QMessageBox::Information:
        return QCoreApplication::translate("WindowConventions", "Information");
    case QMessageBox::Question:
        return QCoreApplication::translate("WindowConventions", "Question");
    case QMessageBox::NoIcon:
        break;
    }
    return QCoreApplication::translate("WindowConventions", "Message");
}

void nameUnnamedParts(QWidget *window)
{
    if (auto *box = qobject_cast<QMessageBox *>(window)) {
        if (auto *icon = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")))
            icon->setAccessibleName(iconName(box->icon()));
    }
    for (QProgressBar *bar : window->findChildren<QProgressBar *>()) {
        if (bar->accessibleName().isEmpty())
            bar->setAccessibleName(QCoreApplication::translate("WindowConventions", "Progress"));
    }
}

// A dialog of fixed size (a form laid out at fixed places) grows with its
// controls kept in the middle. A dialog with a layout opens at least as wide
// as the title needs and lays itself out in that width; a minimum width of
// its own would take the place of its layout's, which grows with what the
// dialog shows (printer setup's Options) and keeps its controls whole. Any
// other may not be made narrower than the title needs.
void widenToTitle(QWidget *dialog)
{
    const int needed = titleWidth(dialog->windowTitle());
    if (dialog->layout() && dialog->minimumWidth() != dialog->maximumWidth()) {
        if (dialog->width() < needed)
            dialog->resize(needed, dialog->height());
        return;
    }
    if (dialog->minimumWidth() != dialog->maximumWidth()) {
        dialog->setMinimumWidth(std::max(dialog->minimumWidth(), needed));
        return;
    }
    const int extra = needed - dialog->width();
    if (extra <= 0)
        return;
    for (QWidget *control : dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!control->isWindow())
            control->move(control->x() + extra / 2, control->y());
    }
    dialog->setFixedWidth(needed);
}

class Conventions : public QObject
{
public:
    explicit Conventions(QObject *parent)
        : QObject(parent)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            return pressFocusedButton(watched, static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::Show && watched->isWidgetType())
            prepareWindow(static_cast<QWidget *>(watched));
        if (event->type() == QEvent::WindowStateChange && watched->isWidgetType()) {
            auto *window = static_cast<QWidget *>(watched);
            if (isModalDialog(window) && window->isMinimized())
                refuseMinimising(window);
        }
        return false;
    }

private:
    static bool pressFocusedButton(QObject *watched, QKeyEvent *key)
    {
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || !isEnter(key) || !button->hasFocus() || !button->isEnabled())
            return false;
        // Held down, the key would press the button over and over.
        if (!key->isAutoRepeat())
            button->click();
        key->accept();
        return true;
    }

    static void prepareWindow(QWidget *window)
    {
        if (!window->isWindow())
            return;
        nameUnnamedParts(window);
        if (!isDialog(window))
            return;
        if (isModalDialog(window))
            keepModalTitleBarPlain(window);
        // A message box sizes itself from its layout each time it is shown;
        // a text column at least as wide as the title keeps the title whole.
        if (auto *box = qobject_cast<QMessageBox *>(window))
            messageboxtext::showWhole(box, titleWidth(box->windowTitle()));
        else
            widenToTitle(window);
    }
};

} // namespace

void install(QApplication *application)
{
    QApplication::setFont(formbuilder::formFont());
    application->installEventFilter(new Conventions(application));
    QAccessible::installFactory(lineAccessible);
}

int titleWidth(const QString &title)
{
    // The desktop's title font, bold as most window managers draw it; the
    // program's own font is smaller and would fall short.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + kTitleChromeLines * metrics.height();
}

} // namespace windowconventions
