#pragma once

// The association that the program makes by itself on its first run.
//
// The user did not ask for it, and the start-up work after it (ending an
// "autoexit" run, opening the file named on the command line) must happen
// whatever becomes of it, so nothing here throws. What the desktop's tools
// could not judge, and a failure, are written to standard error as
// warnings; a failure is also handed on, so that the user learns of it, and
// Setup's Associate tells it again as an error.
//
// The desktop's tools take a second or more on a first run, so the work
// runs on a thread of its own, with a component of its own that copies the
// settings of the one it is given: the window answers meanwhile.

#include <QObject>
#include <QString>

#include <functional>

class QThread;
class TMILAssociate;

// Unassociates, then associates `extension` with `association` on the
// calling thread; a failure is warned of and handed to `showFailure`.
void associateOnFirstRun(TMILAssociate &association, const QString &extension,
                         const std::function<void(const QString &failure)> &showFailure);

// The same on a thread of its own, started at once.
class FirstRunAssociation : public QObject
{
    Q_OBJECT

public:
    FirstRunAssociation(const TMILAssociate &settings, const QString &extension, QObject *parent = nullptr);
    // Waits for the work: it is never cut off half way.
    ~FirstRunAssociation() override;

    bool isRunning() const;
    // Blocks until the work is done (at once when it is); `finished` is
    // still sent from the event loop.
    void wait();

Q_SIGNALS:
    // On the thread that made this object, once the work is done: `failure`
    // is empty when the association was made.
    void finished(const QString &failure);

private:
    QThread *m_thread = nullptr;
    QString m_failure;
};
