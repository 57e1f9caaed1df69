#pragma once

// StatusLine, the line at a window's foot that says for a while what just
// happened, where the user looks: a text not found by F3 while the Find
// window is closed, a file that turned out to be empty. It covers what the
// line shows otherwise, tells screen readers (it is a StatusLabel), and goes
// away after a few seconds or gives way to the next message. A message too
// long for the line is cut in the middle on the screen and read whole by
// screen readers and in its tooltip.

#include "StatusLabel.h"

#include <QTimer>

class StatusLine : public StatusLabel
{
    Q_OBJECT

public:
    explicit StatusLine(QWidget *parent = nullptr);

    // How long a message stays.
    static constexpr int kShownMs = 8000;

    // Shows `message` in the line's place, over what it covers.
    void say(const QString &message);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer m_timer;
};
