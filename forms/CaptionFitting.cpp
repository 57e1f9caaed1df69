#include "CaptionFitting.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QSet>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace captionfitting {
namespace {

// The least room between a control and the next one in its row.
constexpr int kGap = 4;
// What a button that grows gets beside its caption, on both sides together.
constexpr int kAir = 8;

// Two controls stand in one row when they share most of the lower one's height.
bool sameRow(const QRect &a, const QRect &b)
{
    const int shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    return shared * 2 > std::min(a.height(), b.height());
}

// Two controls stand in one column when they start and end at the same x.
bool sameColumn(const QRect &a, const QRect &b)
{
    return a != b && a.left() == b.left() && a.width() == b.width() && !sameRow(a, b);
}

// The width the control's caption needs, or its own width where it has none
// or decides its lines itself.
int neededWidth(QWidget *control)
{
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        // What the caption and icon need inside the button's frame: its
        // size hint also holds the least width the style gives any button,
        // which a caption that fits does not need.
        QStyleOptionButton option;
        option.initFrom(button);
        if (button->autoDefault() || button->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        QSize content = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        if (!button->icon().isNull())
            content.rwidth() += button->iconSize().width() + 4;
        const int needed = button->style()->sizeFromContents(QStyle::CT_PushButton, &option, content, button).width();
        // A button that must grow gets a little air around its caption too.
        return needed > button->width() ? needed + kAir : needed;
    }
    if (qobject_cast<QAbstractButton *>(control))
        return control->sizeHint().width();
    if (auto *label = qobject_cast<QLabel *>(control)) {
        if (label->wordWrap() || label->text().isEmpty())
            return label->width();
        return label->sizeHint().width();
    }
    if (auto *group = qobject_cast<QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                                           group);
        // The title keeps the room left of it on its right too.
        return label.right() + 1 + label.left();
    }
    return control->width();
}

QList<QWidget *> placedControls(QWidget *container)
{
    QList<QWidget *> controls;
    for (QObject *child : container->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && !widget->isWindow())
            controls << widget;
    }
    return controls;
}

// One pass over a form; it remembers where every control stood before.
class Fitting
{
public:
    // Fits the controls placed on `container` and returns how much wider the
    // container must be to hold them.
    int fitPlaced(QWidget *container);

private:
    QRect original(QWidget *control)
    {
        auto found = m_original.constFind(control);
        if (found == m_original.cend())
            found = m_original.insert(control, control->geometry());
        return *found;
    }
    void remember(const QList<QWidget *> &controls)
    {
        for (QWidget *control : controls)
            original(control);
    }
    void moveAlong(const QList<QWidget *> &siblings, const QRect &row, int from, int shift, const QWidget *except);
    void widen(QWidget *control, int grow, const QList<QWidget *> &siblings);

    QHash<QWidget *, QRect> m_original;
};

// Moves every sibling in the row of `row` that starts at `from` or right of
// it `shift` pixels to the right.
void Fitting::moveAlong(const QList<QWidget *> &siblings, const QRect &row, int from, int shift, const QWidget *except)
{
    QSet<QWidget *> moved;
    for (QWidget *other : siblings) {
        const QRect place = other->geometry();
        if (other != except && place.left() >= from && sameRow(place, row))
            moved << other;
    }
    // A column of controls (buttons one below the other) stays one.
    for (QWidget *other : siblings) {
        for (QWidget *mate : QSet<QWidget *>(moved)) {
            if (other != except && sameColumn(original(other), original(mate)))
                moved << other;
        }
    }
    for (QWidget *other : moved)
        other->move(other->x() + shift, other->y());
}

// Widens `control` by `grow` and makes room for it among its siblings.
void Fitting::widen(QWidget *control, int grow, const QList<QWidget *> &siblings)
{
    const QRect before = control->geometry();
    control->resize(before.width() + grow, before.height());
    moveAlong(siblings, before, std::max(before.left() + 1, before.right() + 1 - kGap), grow, control);
    // The buttons of a column keep one width.
    for (QWidget *mate : siblings) {
        if (mate != control && sameColumn(original(mate), original(control)) && mate->width() < control->width())
            widen(mate, control->width() - mate->width(), siblings);
    }
    // A frame drawn around it (a group box that is its sibling) keeps the
    // margin it had on the right.
    const QRect first = original(control);
    for (QWidget *other : siblings) {
        const QRect frame = original(other);
        if (other == control || !frame.contains(first) || frame == first)
            continue;
        const int right = control->geometry().right() + (frame.right() - first.right());
        if (const int more = right - other->geometry().right(); more > 0)
            widen(other, more, siblings);
    }
}

int Fitting::fitPlaced(QWidget *container)
{
    const QList<QWidget *> controls = placedControls(container);
    remember(controls);
    // The room right of the rightmost control, which it keeps; a control at
    // the left edge (a separator line, a page view) does not count.
    int rightmost = 0;
    for (QWidget *control : controls) {
        if (control->x() > 0)
            rightmost = std::max(rightmost, control->geometry().right() + 1);
    }
    const int margin = std::max(0, container->width() - rightmost);

    // Left to right, so that a control moved along is fitted at its new place.
    QList<QWidget *> ordered = controls;
    std::stable_sort(ordered.begin(), ordered.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
    for (QWidget *control : ordered) {
        if (!control->layout() && !placedControls(control).isEmpty()) {
            if (const int grow = fitPlaced(control); grow > 0)
                widen(control, grow, controls);
        }
        if (const int grow = neededWidth(control) - control->width(); grow > 0)
            widen(control, grow, controls);
        // A control sized by its caption (a label placed without a width)
        // may now reach into the next one in its row: that one moves along.
        const QRect place = control->geometry();
        if (!control->isVisibleTo(container))
            continue;
        for (QWidget *other : ordered) {
            const QRect next = other->geometry();
            if (other != control && other->isVisibleTo(container) && next.left() > place.center().x()
                && next.left() <= place.right() && sameRow(place, next))
                moveAlong(controls, place, next.left(), place.right() + 1 + kGap - next.left(), control);
        }
    }

    // A control that ended where a grown or moved one ended (the editor
    // below a row of buttons) ends with it again.
    for (QWidget *control : controls) {
        const QRect first = original(control);
        if (control->geometry() != first)
            continue;
        int right = first.right();
        for (QWidget *other : controls) {
            if (original(other).right() == first.right() && !sameRow(original(other), first))
                right = std::max(right, other->geometry().right());
        }
        control->resize(right - first.left() + 1, first.height());
    }

    int needed = 0;
    for (QWidget *control : controls) {
        if (control->x() > 0)
            needed = std::max(needed, control->geometry().right() + 1 + margin);
    }
    const int grow = std::max(0, needed - container->width());
    if (grow > 0) {
        // What spanned the container's width still does.
        for (QWidget *control : controls) {
            if (control->x() <= 0 && control->geometry().right() + 1 >= container->width())
                control->resize(control->width() + grow, control->height());
        }
    }
    return grow;
}

} // namespace

void fit(QWidget *form)
{
    // A form laid out by a layout fits its captions itself; here only the
    // containers whose controls have fixed places.
    QWidget *container = form;
    if (form->layout()) {
        QList<QWidget *> placed;
        for (QWidget *child : placedControls(form)) {
            if (!child->layout() && !placedControls(child).isEmpty() && child->minimumSize() == child->maximumSize())
                placed << child;
        }
        if (placed.size() != 1)
            return;
        container = placed.first();
    }
    const int grow = Fitting().fitPlaced(container);
    if (grow <= 0)
        return;
    const QSize size(container->width() + grow, container->height());
    if (container->minimumSize() == container->maximumSize())
        container->setFixedSize(size);
    else
        container->resize(size);
    // A window sized by its layout takes the new size before it appears.
    if (container != form && form->layout()) {
        form->layout()->activate();
        form->adjustSize();
    }
}

} // namespace captionfitting
