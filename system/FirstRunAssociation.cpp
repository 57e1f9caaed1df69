/*
 * Makes the file association on a worker thread and reports the outcome on the thread that owns
 * the object. The constructor copies the settings and starts the work; the worker leaves any
 * failure in m_failure, which is read after the thread has ended and passed on through finished().
 */
#include "FirstRunAssociation.h"

#include "Error.h"
#include "MILAssociate.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <memory>

#include <cstdio>

namespace {

void warn(const QString &text)
{
    std::fprintf(stderr, "formwren: warning: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

void associateOnFirstRun(TMILAssociate &association, const QString &extension,
                         const std::function<void(const QString &failure)> &showFailure)
{
    try {
        // Unassociate comes first because it puts back values saved from another program, which
        // Associate can then save afresh. If it throws, Associate is not run.
        association.Unassociate(extension);
        association.Associate(extension);
    } catch (const Error &error) {
        warn(error.message());
        if (showFailure)
            showFailure(error.message());
        return;
    }
    for (const QString &doubt : association.doubts())
        warn(QCoreApplication::translate("FirstRunAssociation", "the association of %1 could not be checked: %2")
                 .arg(extension, doubt));
}

FirstRunAssociation::FirstRunAssociation(const TMILAssociate &settings, const QString &extension, QObject *parent)
    : QObject(parent)
{
    // The worker's component belongs to its thread; it copies the settings
    // now, so that later changes of `settings` do not reach it.
    auto copy = std::make_shared<TMILAssociate>();
    // Copied by name: a setting missing from this list would keep its default in the worker's
    // component.
    for (const char *name :
         {"KeyName", "PathToApp", "IconPath", "Icon", "ShellCmd", "Shell", "TypeName", "ShowInNew", "QuickView"})
        copy->setProperty(name, settings.property(name));
    m_thread = QThread::create([this, copy, extension] {
        associateOnFirstRun(*copy, extension, [this](const QString &failure) { m_failure = failure; });
    });
    // The connection is made before start(), so even a very short run cannot end unnoticed.
    m_thread->setObjectName(QStringLiteral("FirstRunAssociation"));
    // Read only once the thread has ended, on this object's thread.
    connect(m_thread, &QThread::finished, this, [this] { Q_EMIT finished(m_failure); });
    m_thread->start();
}

FirstRunAssociation::~FirstRunAssociation()
{
    // The worker writes to m_failure through `this`, so the object must outlive it. The thread has
    // no parent and is deleted here.
    m_thread->wait();
    delete m_thread;
}

bool FirstRunAssociation::isRunning() const { return !m_thread->isFinished(); }

void FirstRunAssociation::wait() { m_thread->wait(); }
