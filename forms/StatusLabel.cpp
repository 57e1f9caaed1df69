/*
 * Gives screen readers a label's changing text through Qt's accessibility layer. The first
 * StatusLabel built installs a factory, from which Qt obtains a StatusLabelAccessible for a label.
 * That object keeps no copy but reads the label's current text on each call, and showStatus()
 * reports changes with an update event.
 */
#include "StatusLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The label as a screen reader sees it: named by its accessible name, read
// through its text. Nothing in it can be selected or edited.
class StatusLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit StatusLabelAccessible(QWidget *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast selects the text interface's part of this object; with two bases, a plain
        // `this` passed as a void pointer could point at the other.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(kind);
    }

    // `endOffset` is exclusive: in "4 of 57", offsets 5 to 7 give "57".
    QString text(int startOffset, int endOffset) const override
    {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString shown() const { return static_cast<QLabel *>(widget())->text(); }
};

QAccessibleInterface *statusLabelAccessible(const QString &className, QObject *object)
{
    // Qt tries an object's own class name and then its base classes', so a derived class such as
    // StatusLine gets this interface too.
    if (className == QLatin1String("StatusLabel") && object && object->isWidgetType())
        return new StatusLabelAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

StatusLabel::StatusLabel(QWidget *parent)
    : QLabel(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(statusLabelAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void StatusLabel::showStatus(const QString &text)
{
    // Read before setText() replaces it: the event carries both texts, and an unchanged text is
    // not announced again.
    const QString before = QLabel::text();
    setText(text);
    adjustSize();
    if (before == text)
        return;
    QAccessibleTextUpdateEvent update(this, 0, before, text);
    QAccessible::updateAccessibility(&update);
}
