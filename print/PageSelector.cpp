#include "PageSelector.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace {

// The selector as a screen reader sees it. Qt's own combo box is named by
// its current text on Linux, which leaves a number without a name; this one
// keeps its name and gives the page as its value. Its children are its list
// and its number box, as in Qt's.
class PageSelectorAccessible : public QAccessibleWidget
{
public:
    explicit PageSelectorAccessible(QComboBox *selector)
        : QAccessibleWidget(selector, QAccessible::ComboBox)
    {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return selector()->currentText();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return int(parts().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QObject *> all = parts();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(parts().indexOf(child->object())) : -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = selector()->isEditable();
        state.expandable = true;
        state.expanded = selector()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        // The list opens once the caller has its answer.
        if (name == showMenuAction() || name == pressAction())
            QMetaObject::invokeMethod(selector(), &QComboBox::showPopup, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QComboBox *selector() const { return static_cast<QComboBox *>(widget()); }
    QList<QObject *> parts() const
    {
        QList<QObject *> all{selector()->view()};
        if (QLineEdit *box = selector()->lineEdit())
            all << box;
        return all;
    }
};

QAccessibleInterface *pageSelectorAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("PageSelector") && object && object->isWidgetType())
        return new PageSelectorAccessible(static_cast<QComboBox *>(object));
    return nullptr;
}

} // namespace

PageSelector::PageSelector(QWidget *parent)
    : QComboBox(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(pageSelectorAccessible);
        return true;
    }();
    Q_UNUSED(installed);

    setEditable(true);
    // The entries are the pages; nothing typed becomes one, and a typed
    // number is not completed into another.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // 0 is taken too, and corrected to the first page like any number out
    // of range: a validator that refused it would leave it in the box.
    lineEdit()->setValidator(new QIntValidator(0, 999999999, this));
    lineEdit()->setAccessibleName(tr("Page number"));
    view()->setAccessibleName(tr("Pages"));
    connect(lineEdit(), &QLineEdit::returnPressed, this, &PageSelector::pickTypedPage);
    // Leaving the box counts as Enter (Qt's combo box picks an entry that
    // matches exactly; any other number is corrected here), and an emptied
    // box shows the chosen page again: the box never shows a page that is
    // not on display.
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (lineEdit()->text().isEmpty())
            showChosenPage();
        else if (lineEdit()->text() != itemText(currentIndex()))
            pickTypedPage();
    });
    // Enter on an emptied box, which the number box does not take: the
    // chosen page comes back, with a beep.
    lineEdit()->installEventFilter(this);
}

bool PageSelector::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !lineEdit()->hasAcceptableInput()) {
            QApplication::beep();
            showChosenPage();
        }
    }
    return QComboBox::eventFilter(watched, event);
}

// The line edit's text is the combo box's current text; the chosen page is
// the current entry's.
void PageSelector::showChosenPage() { setEditText(currentIndex() >= 0 ? itemText(currentIndex()) : QString()); }

void PageSelector::pickTypedPage()
{
    bool isNumber = false;
    const int typed = lineEdit()->text().toInt(&isNumber);
    if (!isNumber || count() == 0) {
        QApplication::beep();
        showChosenPage();
        return;
    }
    // The entries are the page numbers in order.
    const int index = findText(QString::number(std::clamp(typed, 1, count())));
    if (index < 0) {
        QApplication::beep();
        showChosenPage();
        return;
    }
    setCurrentIndex(index);
    setEditText(itemText(index));
    Q_EMIT activated(index);
}
