#pragma once

// StatusLabel, a label that shows a state which changes, such as "4 of 57".
// Its name says what it is ("Page status"); a screen reader reads its text
// through the text interface that a plain label lacks, and is told each time
// the text changes.

#include <QLabel>

class StatusLabel : public QLabel
{
    Q_OBJECT

public:
    explicit StatusLabel(QWidget *parent = nullptr);

    // Shows `text`, sized to fit, and tells screen readers.
    void showStatus(const QString &text);
};
