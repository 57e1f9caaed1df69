#pragma once

// WorkProgress: how long work (laying a message out on pages, printing the
// pages) tells how far it got and learns that it is to stop.
//
// The work calls it often and cheaply, from the GUI thread; what is shown,
// how often, and whether window events run in between is the business of
// the implementation: a progress dialog on the forms, a recorder in tests.
// Nothing here knows about widgets. A caller that is told to stop undoes
// what it began, so that stopped work leaves nothing that looks finished.

#include <QtGlobal>

class WorkProgress
{
public:
    virtual ~WorkProgress() = default;

    // A stretch of work of `total` steps begins.
    virtual void begin(qint64 total) = 0;
    // `done` of the steps are finished (0 < done <= total). Returns false
    // when the work is to stop.
    virtual bool advance(qint64 done) = 0;
    // The stretch of work is over, finished, stopped or failed.
    virtual void end() = 0;
};

// Counts the steps of a loop and reports every `stride`-th to a
// WorkProgress, so that a loop over millions of cheap steps pays one
// counter per step; the stretch ends with the object. Without a
// WorkProgress it never stops the loop.
class ProgressSteps
{
public:
    ProgressSteps(WorkProgress *progress, qint64 total, qint64 stride)
        : m_progress(progress)
        , m_stride(stride)
        , m_next(stride)
    {
        if (m_progress)
            m_progress->begin(total);
    }
    ~ProgressSteps()
    {
        if (m_progress)
            m_progress->end();
    }
    ProgressSteps(const ProgressSteps &) = delete;
    ProgressSteps &operator=(const ProgressSteps &) = delete;

    // Called before each step; reports the steps finished so far at every
    // stride. False when the work is to stop before this step.
    bool next()
    {
        const qint64 finished = m_done++;
        if (finished < m_next || !m_progress)
            return true;
        m_next += m_stride;
        return m_progress->advance(finished);
    }

private:
    WorkProgress *m_progress;
    qint64 m_stride;
    qint64 m_next;
    qint64 m_done = 0;
};
