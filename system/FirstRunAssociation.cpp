#include "FirstRunAssociation.h"

#include "Error.h"
#include "MILAssociate.h"

#include <QCoreApplication>
#include <QStringList>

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
