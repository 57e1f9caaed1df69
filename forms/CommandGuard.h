#pragma once

// Runs the program's commands so that a failure never unwinds through Qt's
// own code. Qt's widget code is not built to be unwound: an exception thrown
// by a slot that a button, a menu or a drop called skips Qt's cleanup on the
// way out, which leaks its event copies and can leave widget state half
// changed. So every command is connected through guarded() (or run through
// run()), which catches the program's Error, and a failed allocation, right
// where the command returns to Qt and hands the message to the reporter that
// the application object installed: the standard error box.
//
// Without a reporter (an application object that shows no error box) the
// failure is thrown on as it would be from a direct call. What the message
// says is the command's business; how it is shown is the reporter's.

#include <QString>

#include <functional>

namespace commandguard {

using Reporter = std::function<void(const QString &message)>;

// Installs the reporter; an empty one removes it.
void setReporter(Reporter reporter);

// Runs `command`; reports the program's Error (and running out of memory as
// "Out of memory") when a reporter is installed, throws it on otherwise.
void run(const std::function<void()> &command);

// A functor for connect() that calls `method` on `object` through run(),
// with the signal's arguments.
template <typename Object, typename... Args>
auto guarded(Object *object, void (Object::*method)(Args...))
{
    return [object, method](Args... args) { run([&] { (object->*method)(args...); }); };
}

} // namespace commandguard
