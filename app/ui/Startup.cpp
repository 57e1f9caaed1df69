#include "Startup.h"

#include "Application.h"
#include "CommandGuard.h"
#include "CommandLine.h"
#include "Globals.h"
#include "JustOne.h"
#include "MILAssociate.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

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

void KeepArgument(const QString &commandLine)
{
    const auto values = commandline::startupValues(commandline::extractArgument(commandLine));
    StartupArgument = values.startupArgument;
    AutoExit = values.autoExit;
}

int RunFormwren(const QString &commandLine, const std::function<void()> &createForms)
{
    // One handler around start-up and the loop, the same that every command
    // runs in: the program's errors and running out of memory (while the
    // windows are built, say) are shown in the standard error box.
    commandguard::run([&commandLine, &createForms] {
        QApplication::setQuitOnLastWindowClosed(true);
        // The argument is known before the windows are made, because the
        // single-instance guard hands it to an earlier instance.
        KeepArgument(commandLine);
        createForms();
        if (Form1->XJustOne1->endRequested())
            return; // An earlier instance runs and has been asked to come forward.
        Form1->show();
        QApplication::exec();
    });
    DestroyForms();
    return 0;
}
