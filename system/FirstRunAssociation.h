#pragma once

// The association that the program makes by itself on its first run.
//
// The user did not ask for it, and the start-up work after it (ending an
// "autoexit" run, opening the file named on the command line) must happen
// whatever becomes of it, so nothing here throws. What the desktop's tools
// could not judge, and a failure, are written to standard error as
// warnings; a failure is also handed to `showFailure`, so that the user
// learns of it, and Setup's Associate tells it again as an error.

#include <QString>

#include <functional>

class TMILAssociate;

void associateOnFirstRun(TMILAssociate &association, const QString &extension,
                         const std::function<void(const QString &failure)> &showFailure);
