#include "StatusLine.h"

#include <QPainter>

StatusLine::StatusLine(QWidget *parent)
    : StatusLabel(parent)
{
    // Opaque, so that it covers the line it stands on.
    setAutoFillBackground(true);
    m_timer.setSingleShot(true);
    m_timer.setInterval(kShownMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        hide();
        showStatus(QString());
        setToolTip(QString());
    });
    hide();
}

void StatusLine::say(const QString &message)
{
    // The line keeps its place; showStatus() sizes a label to its text.
    const QRect place = geometry();
    showStatus(message);
    setGeometry(place);
    setToolTip(message);
    show();
    raise();
    m_timer.start();
}

void StatusLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect room = contentsRect();
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(room, int(alignment()), fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width()));
}
