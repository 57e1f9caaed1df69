#include "Startup.h"

#include "Application.h"
#include "CommandGuard.h"
#include "CommandLine.h"
#include "Error.h"
#include "Globals.h"
#include "JustOne.h"
#include "MILAssociate.h"
#include "NativePath.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

#include <cstdio>

void CreateForms()
{
    Form1 = new TForm1;
    Form3 = new TForm3(Form1);
    Form2 = new TForm2(Form1);
    Form4 = new TForm4(*Form1->MILAssociate1, kApplicationTitle, Form1);
}

void DestroyForms()
{
    delete Form1; // owns the others
    Form1 = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
    Form4 = nullptr;
}

void KeepArguments(const QStringList &arguments)
{
    const auto values = commandline::startupValues(QCoreApplication::applicationFilePath(), arguments,
                                                   nativepath::currentFolder());
    StartupArgument = values.startupArgument;
    AutoExit = values.autoExit;
    StartupTable = values.table;
}

int RunFormwren(const QStringList &arguments, const std::function<void()> &createForms)
{
    int exitCode = 0;
    // One handler around start-up and the loop, the same that every command
    // runs in: the program's errors and running out of memory (while the
    // windows are built, say) are shown in the standard error box.
    commandguard::run([&arguments, &createForms, &exitCode] {
        QApplication::setQuitOnLastWindowClosed(true);
        // The argument is known before the windows are made, because the
        // single-instance guard hands it to an earlier instance.
        try {
            KeepArguments(arguments);
        } catch (const UsageError &error) {
            // Whoever typed the words in a terminal reads it there too.
            std::fprintf(stderr, "formwren: %s\n", error.what());
            exitCode = kUsageExitCode;
            throw;
        }
        createForms();
        if (Form1->XJustOne1->endRequested())
            return; // An earlier instance runs and has been asked to come forward.
        Form1->show();
        QApplication::exec();
    });
    DestroyForms();
    return exitCode;
}
