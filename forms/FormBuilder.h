#pragma once

// FormBuilder builds the program's forms: one call per control, each taking
// one row (object name, caption, geometry, accessible name), and one code
// path for everything the forms share. It gives a form its name, title,
// window frame and the forms' font, centres it on the screen when it is
// first shown, and connects every handler, of a button, a menu entry, any other
// signal or a file dropped on the form, through the command guard, so that a
// failing command is reported and never unwinds through Qt's code. The forms
// attach their handlers through it only.
//
// What a control does beyond its row (a frame's shape, a spin edit's range,
// a label's word wrap) stays the form's business, written after the row.

#include "CommandGuard.h"

#include <QFont>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <concepts>
#include <functional>
#include <initializer_list>
#include <utility>

class QAction;
class QMimeData;

// The local files named by dragged or pasted data, in order.
QStringList localFiles(const QMimeData *source);

// One control of a form.
struct FormRow
{
    const char *name;
    // The button's or label's text, the group box's title; empty for none.
    QString caption;
    // The control's place on its parent. A rectangle of no width and height
    // places the control's top-left corner only and leaves its size alone.
    QRect geometry;
    // Only for controls without a caption that names them.
    QString accessibleName = {};
};

// What the Enter key does with a button.
enum class ButtonKind {
    // Never becomes the default button: Enter is left to the focused control.
    Command,
    // A dialog's button as Qt makes it: the default while it has the focus.
    Dialog,
    // The dialog's default button.
    Default,
};

// When a menu entry's handler runs.
enum class Dispatch {
    // Inside the choice.
    AtOnce,
    // From the message loop, once the choice has returned: for entries that
    // open a modal dialog, so that whoever chose the entry is answered before
    // the dialog's own loop starts. A screen reader's action call waits for
    // that answer, and would otherwise wait until the dialog is closed.
    AfterReturn,
};

// The parts that need no knowledge of the form's class.
namespace formbuilder {

// The font every form is designed for.
QFont formFont();

// Gives `form` its name, title, frame and the forms' font, and centres it on
// the screen when it is first shown.
void setUpForm(QWidget *form, const char *name, const QString &title, Qt::WindowFlags flags);

// Gives `control` what every row holds: name, caption, place, accessible name.
void applyRow(QWidget *control, const FormRow &row);

// Sends the local files dropped on `form` to `handler`, which runs through
// the command guard. Drags that carry no local file are refused.
void acceptFileDrops(QWidget *form, std::function<void(const QStringList &)> handler);

// Makes `button` behave towards the Enter key as `kind` says.
void setButtonKind(QPushButton *button, ButtonKind kind);

// Sets the tab order of `controls`, each after the one before it.
void setTabOrder(std::initializer_list<QWidget *> controls);

// The platform's shortcuts for `key`, or `fallback` where the platform
// defines none (some desktops, and Qt's offscreen platform, leave Quit empty).
QList<QKeySequence> standardShortcuts(QKeySequence::StandardKey key, const QKeySequence &fallback);

} // namespace formbuilder

template <typename Form>
class FormBuilder
{
public:
    // Sets up `form` (see formbuilder::setUpForm); its controls follow.
    FormBuilder(Form *form, const char *name, const QString &title, Qt::WindowFlags flags)
        : m_form(form)
        , m_parent(form)
    {
        formbuilder::setUpForm(form, name, title, flags);
    }

    // The controls made from here on go on `parent` (at first: the form).
    void setControlParent(QWidget *parent) { m_parent = parent; }

    // Creates a control of class `Control` from `row`.
    template <typename Control>
    Control *add(const FormRow &row)
    {
        auto *control = new Control(m_parent);
        formbuilder::applyRow(control, row);
        return control;
    }

    // Creates a push button from `row` whose click runs `handler`.
    template <typename Handler>
    QPushButton *addButton(const FormRow &row, Handler handler, ButtonKind kind = ButtonKind::Command)
    {
        auto *button = add<QPushButton>(row);
        formbuilder::setButtonKind(button, kind);
        connect(button, &QPushButton::clicked, std::move(handler));
        return button;
    }

    // Adds an entry captioned `caption` to `menu` (a menu or the menu bar)
    // whose choice runs `handler` when `dispatch` says.
    template <typename Menu, typename Handler>
    QAction *addAction(Menu *menu, const QString &caption, Handler handler, Dispatch dispatch = Dispatch::AtOnce)
    {
        QAction *action = menu->addAction(caption);
        connect(action, &QAction::triggered, std::move(handler),
                dispatch == Dispatch::AfterReturn ? Qt::QueuedConnection : Qt::AutoConnection);
        return action;
    }

    // Connects `signal` of `sender` to `handler`: a member function of the
    // form (or of one of its bases), which takes the signal's first
    // arguments, or a callable that takes none.
    template <typename Sender, typename Signal, typename Handler>
    void connect(Sender *sender, Signal signal, Handler handler, Qt::ConnectionType type = Qt::AutoConnection)
    {
        QObject::connect(sender, signal, m_form, guarded(std::move(handler)), type);
    }

    // Sends the local files dropped on the form to `method`.
    void acceptFileDrops(void (Form::*method)(const QStringList &))
    {
        Form *form = m_form;
        formbuilder::acceptFileDrops(form, [form, method](const QStringList &files) { (form->*method)(files); });
    }

private:
    template <typename Object, typename Result, typename... Args>
    requires std::derived_from<Form, Object>
    auto guarded(Result (Object::*method)(Args...))
    {
        Form *form = m_form;
        return [form, method](Args... args) { commandguard::run([&] { (form->*method)(args...); }); };
    }

    template <typename Callable>
    requires std::invocable<Callable &>
    auto guarded(Callable callable)
    {
        return [callable = std::move(callable)] { commandguard::run(callable); };
    }

    Form *m_form;
    QWidget *m_parent;
};
