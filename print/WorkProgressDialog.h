#pragma once

// WorkProgressDialog: a WorkProgress shown to the user as a modal progress
// dialog with a Cancel button, for commands whose work runs on the GUI
// thread (laying out a long message, printing its pages).
//
// The dialog appears only when the work lasts longer than about half a
// second. Between steps the windows' events run every few milliseconds, so
// every window keeps repainting while the work goes on. Until the dialog
// appears, the user's input waits in the queue, so that nothing can start a
// second command in the middle of this one; once it is up, being modal for
// the whole application, it keeps input away from every other window while
// its own Cancel button (or Escape, or its close box) asks the work to stop.
// What the work does when it stops is the work's business.

#include "WorkProgress.h"

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

class WorkProgressDialog final : public WorkProgress
{
public:
    // The dialog is centred on `parent` and shows `label` above its bar.
    WorkProgressDialog(QWidget *parent, const QString &label);
    ~WorkProgressDialog() override;
    WorkProgressDialog(const WorkProgressDialog &) = delete;
    WorkProgressDialog &operator=(const WorkProgressDialog &) = delete;

    void begin(qint64 total) override;
    bool advance(qint64 done) override;
    // Takes the dialog down, and keeps it from coming up later.
    void end() override;

    bool wasCancelled() const;
    QProgressDialog &dialog() const { return *m_dialog; }

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    QElapsedTimer m_sinceEvents;
    qint64 m_total = 0;
    bool m_cancelled = false;
};
