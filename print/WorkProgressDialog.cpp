#include "WorkProgressDialog.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>

namespace {

// How long the work may run before the dialog appears.
constexpr int kShowAfterMs = 500;
// How long the work runs between two turns of the event queue: short
// enough that a repaint or a click on Cancel is never noticeably late, long
// enough that handling the queue costs next to nothing.
constexpr qint64 kEventGapMs = 10;
// The bar counts in hundredths, whatever the number of steps: each change
// repaints the dialog, which is not free.
constexpr int kBarSteps = 100;

} // namespace

WorkProgressDialog::WorkProgressDialog(QWidget *parent, const QString &label)
    : m_dialog(std::make_unique<QProgressDialog>(label, QCoreApplication::translate("WorkProgressDialog", "Cancel"), 0,
                                                 kBarSteps, parent))
{
    m_dialog->setObjectName(QStringLiteral("WorkProgressDialog"));
    m_dialog->setWindowTitle(QStringLiteral("Formwren"));
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(kShowAfterMs);
    // The dialog goes when the work is over, not when the bar is full:
    // work may still finish up after its last step.
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    // The clock after which the dialog appears starts with the work, not
    // when the dialog is made.
    m_dialog->reset();
}

WorkProgressDialog::~WorkProgressDialog() = default;

void WorkProgressDialog::begin(qint64 total)
{
    m_total = std::max<qint64>(total, 1);
    // The first value starts the clock after which the dialog appears.
    m_dialog->setValue(0);
    m_sinceEvents.start();
}

bool WorkProgressDialog::advance(qint64 done)
{
    if (m_sinceEvents.elapsed() < kEventGapMs)
        return !m_dialog->wasCanceled();
    m_dialog->setValue(int(std::clamp<qint64>(done * kBarSteps / m_total, 0, kBarSteps)));
    // Before the dialog is up, no window is blocked, so the user's input
    // must wait; once it is up, it blocks every other window itself.
    QCoreApplication::processEvents(m_dialog->isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    m_sinceEvents.start();
    return !m_dialog->wasCanceled();
}

void WorkProgressDialog::end()
{
    // Resetting also stops the timer that would show the dialog later, in
    // the middle of whatever comes next; it forgets a cancel, so that is
    // kept here.
    m_cancelled = wasCancelled();
    m_dialog->reset();
    m_dialog->hide();
}

bool WorkProgressDialog::wasCancelled() const { return m_cancelled || m_dialog->wasCanceled(); }
