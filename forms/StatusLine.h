#pragma once

// StatusLine, the line at a window's foot that says for a while what just
// happened, where the user looks: a text not found by F3 while the Find
// window is closed, a file that turned out to be empty, where a file was
// saved, what start-up could not use. It covers what the
// line shows otherwise, tells screen readers (it is a StatusLabel), and goes
// away after a few seconds or gives way to the next message. A message too
// long for the line takes up to kMaxLines lines, grown evenly about the
// line; one longer still is cut in the middle on the screen and read whole
// by screen readers and in its tooltip.

#include "StatusLabel.h"

#include <QRect>
#include <QStringList>
#include <QTimer>

class StatusLine : public StatusLabel
{
    Q_OBJECT

public:
    explicit StatusLine(QWidget *parent = nullptr);

    // How long a message stays, and the most lines it takes.
    static constexpr int kShownMs = 8000;
    static constexpr int kMaxLines = 3;

    // Shows `message` in the line's place, over what it covers, at once.
    void say(const QString &message);
    // Shows `message` once the line is free, after what it shows now and
    // what waits before it, so that notices given together (at start-up,
    // say) do not hide one another.
    void sayInTurn(const QString &message);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect placeFor(const QString &message) const;

    // The one line's place, as the form gave it.
    QRect m_line;
    QTimer m_timer;
    QStringList m_waiting;
};
