#include "CommandGuard.h"

#include "Error.h"

#include <QCoreApplication>
#include <new>
#include <utility>

namespace commandguard {
namespace {

Reporter &installed()
{
    static Reporter reporter;
    return reporter;
}

} // namespace

void setReporter(Reporter reporter) { installed() = std::move(reporter); }

void run(const std::function<void()> &command)
{
    if (!installed()) {
        command();
        return;
    }
    QString message;
    try {
        command();
        return;
    } catch (const Error &error) {
        message = error.message();
    } catch (const std::bad_alloc &) {
        message = QCoreApplication::translate("CommandGuard", "Out of memory");
    }
    // Reported once the exception is gone, through a copy that stays alive
    // even if the reporter is replaced while its box is open.
    const Reporter reporter = installed();
    reporter(message);
}

} // namespace commandguard
