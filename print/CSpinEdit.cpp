/*
 * Adapts QSpinBox to the TCSpinEdit interface. The bounds are kept as given and reach Qt through
 * applyRange, while key and wheel events are filtered before the base class steps the number.
 */
#include "CSpinEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QLineEdit>

#include <limits>

TCSpinEdit::TCSpinEdit(QWidget *parent)
    : QSpinBox(parent)
{
    setKeyboardTracking(true);
    applyRange();
    connect(this, &QSpinBox::textChanged, this, [this] { Q_EMIT OnChange(); });
}

int TCSpinEdit::Value()
{
    bool ok = false;
    // Read from the text, not from QSpinBox::value(), so a number still being typed is returned as
    // it stands, even below the minimum.
    const int value = lineEdit()->text().toInt(&ok);
    if (!ok) {
        QSpinBox::setValue(m_minValue);
        lineEdit()->setText(QString::number(m_minValue));
        return m_minValue;
    }
    return value;
}

void TCSpinEdit::setValue(int value) { QSpinBox::setValue(value); }

void TCSpinEdit::setMinValue(int value)
{
    m_minValue = value;
    applyRange();
}

void TCSpinEdit::setMaxValue(int value)
{
    m_maxValue = value;
    applyRange();
}

void TCSpinEdit::applyRange()
{
    // The bounds may be set in either order: a minimum of 200 set while the maximum is 100 gives
    // 100..200 until the maximum follows.
    if (m_minValue == m_maxValue)
        setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    else
        setRange(std::min(m_minValue, m_maxValue), std::max(m_minValue, m_maxValue));
}

void TCSpinEdit::setEditorEnabled(bool enabled)
{
    m_editorEnabled = enabled;
    lineEdit()->setReadOnly(!enabled);
}

void TCSpinEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        // Not a step of ours: the key goes on to the window.
        event->ignore();
        return;
    }
    if (!m_editorEnabled && !event->text().isEmpty() && event->text().front().isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QApplication::beep();
        event->accept();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void TCSpinEdit::wheelEvent(QWheelEvent *event)
{
    // Qt steps ten times as far with Ctrl held; here a notch is one step.
    QWheelEvent plain(event->position(), event->globalPosition(), event->pixelDelta(), event->angleDelta(),
                      event->buttons(), event->modifiers() & ~Qt::ControlModifier, event->phase(), event->inverted(),
                      event->source());
    QSpinBox::wheelEvent(&plain);
    // The base class saw only the copy; without this its answer would not reach Qt, which passes
    // an ignored wheel event on to the parent.
    event->setAccepted(plain.isAccepted());
}
