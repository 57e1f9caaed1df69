#pragma once

// What the printing tests share: a message of numbered form fields, and a
// WorkProgress that records what the work tells it, runs a hook at each
// report, and asks the work to stop at the first report that counts at
// least a given number of steps done.

#include "WorkProgress.h"

#include <QByteArray>

#include <functional>
#include <vector>

namespace printfixtures {

// `lines` lines "fieldN=value number N", each ending with CR LF.
inline QByteArray message(int lines)
{
    QByteArray text;
    for (int i = 1; i <= lines; ++i)
        text += "field" + QByteArray::number(i) + "=value number " + QByteArray::number(i) + "\r\n";
    return text;
}

} // namespace printfixtures

class StoppingProgress final : public WorkProgress
{
public:
    // `stopAt` 0 never stops.
    explicit StoppingProgress(qint64 stopAt)
        : m_stopAt(stopAt)
    {}
    void begin(qint64 steps) override { total = steps; }
    bool advance(qint64 done) override
    {
        reports.push_back(done);
        if (onAdvance)
            onAdvance();
        return m_stopAt == 0 || done < m_stopAt;
    }
    void end() override { ++ends; }

    qint64 total = -1;
    std::vector<qint64> reports;
    std::function<void()> onAdvance;
    int ends = 0;

private:
    qint64 m_stopAt;
};
