#include "StatusLine.h"

#include <QPainter>

#include <algorithm>

StatusLine::StatusLine(QWidget *parent)
    : StatusLabel(parent)
{
    // Opaque, so that it covers the line it stands on.
    setAutoFillBackground(true);
    m_timer.setSingleShot(true);
    m_timer.setInterval(kShownMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!m_waiting.isEmpty()) {
            say(m_waiting.takeFirst());
            return;
        }
        hide();
        showStatus(QString());
        setToolTip(QString());
    });
    hide();
}

namespace {

constexpr int kFlags = Qt::TextWordWrap | Qt::TextWrapAnywhere;

} // namespace

void StatusLine::say(const QString &message)
{
    // The line keeps its place, growing evenly above and below it for a
    // message that needs more lines; showStatus() would size a label to its
    // text.
    if (m_line.isNull())
        m_line = geometry();
    showStatus(message);
    setGeometry(placeFor(message));
    setToolTip(message);
    show();
    raise();
    m_timer.start();
}

void StatusLine::sayInTurn(const QString &message)
{
    if (m_timer.isActive())
        m_waiting.append(message);
    else
        say(message);
}

QRect StatusLine::placeFor(const QString &message) const
{
    const QFontMetrics metrics = fontMetrics();
    // What the frame and margins take of the line's place.
    const int frameWidth = width() - contentsRect().width();
    const int frameHeight = height() - contentsRect().height();
    const int textWidth = m_line.width() - frameWidth;
    const int needed = metrics.boundingRect(QRect(0, 0, std::max(1, textWidth), 1 << 20), kFlags, message).height();
    // As the text's own height is worked out: kMaxLines lines of it.
    const int most = metrics
                         .boundingRect(QRect(0, 0, 1 << 20, 1 << 20), kFlags,
                                       QStringList(kMaxLines, QStringLiteral("x")).join(u'\n'))
                         .height();
    const int lineHeight = std::max(m_line.height(), std::min(needed, most) + frameHeight);
    const int grow = lineHeight - m_line.height();
    QRect place = m_line.adjusted(0, -grow / 2, 0, grow - grow / 2);
    if (const QWidget *form = parentWidget()) {
        if (place.bottom() >= form->height())
            place.moveBottom(form->height() - 1);
        if (place.top() < 0)
            place.moveTop(0);
    }
    return place;
}

void StatusLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect room = contentsRect();
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics = fontMetrics();
    QString shown = text();
    // A message longer than the lines the line may take is cut in the middle.
    const int lines = std::max(1, room.height() / metrics.lineSpacing());
    while (metrics.boundingRect(room.adjusted(0, 0, 0, 1 << 20), kFlags, shown).height() > room.height()
           && shown.size() > 1)
        shown = metrics.elidedText(text(), Qt::ElideMiddle,
                                   std::max(1, metrics.horizontalAdvance(shown) - room.width() / 4));
    painter.drawText(room, int(alignment()) | (lines > 1 ? kFlags : 0), shown);
}
