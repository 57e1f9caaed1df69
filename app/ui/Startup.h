#pragma once

// Start-up: the application title, the program's windows in their order, the
// command-line argument, and the message loop, all inside one handler that
// shows a failure escaping them in the standard error box.

#include <QString>
#include <QStringList>

#include <functional>

// Creates the windows in start-up order (the main window first) into the
// program-wide pointers.
void CreateForms();
// Destroys them in reverse order and clears the pointers.
void DestroyForms();

// Sets StartupArgument and AutoExit from the (rebuilt) command line.
void KeepArgument(const QString &commandLine);

// The whole run after the application object exists: windows, argument, the
// message loop. `createForms` makes the windows (tests hand in a maker that
// fails). Always returns 0, the process's exit code.
int RunFormwren(const QString &commandLine, const std::function<void()> &createForms = CreateForms);
