#include "Startup.h"

#include "Application.h"
#include "CommandLine.h"
#include "Error.h"
#include "Globals.h"
#include "JustOne.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

void CreateForms()
{
    Form1 = new TForm1;
    Form3 = new TForm3(Form1);
    Form2 = new TForm2(Form1);
    Form4 = new TForm4(Form1);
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

int RunFormwren(const QString &commandLine)
{
    try {
        QApplication::setQuitOnLastWindowClosed(true);
        // The argument is known before the windows are made, because the
        // single-instance guard hands it to an earlier instance.
        KeepArgument(commandLine);
        CreateForms();
        if (Form1->XJustOne1->endRequested()) {
            // An earlier instance runs and has been asked to come forward.
            DestroyForms();
            return 0;
        }
        Form1->show();
        QApplication::exec();
    } catch (const Error &error) {
        showErrorBox(error.message());
    }
    DestroyForms();
    return 0;
}
