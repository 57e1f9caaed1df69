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

// Sets StartupArgument, AutoExit and StartupTable from the words after the
// program's name. Throws UsageError for words it cannot follow.
void KeepArguments(const QStringList &arguments);

// The process's exit code after a command line the program cannot follow.
inline constexpr int kUsageExitCode = 2;

// The whole run after the application object exists: argument, windows, the
// message loop. `createForms` makes the windows (tests hand in a maker that
// fails). Returns the process's exit code: 0, or kUsageExitCode when the
// words cannot be followed, which is said on the standard error stream and
// in the standard error box, and no window is made.
int RunFormwren(const QStringList &arguments, const std::function<void()> &createForms = CreateForms);
