#include "Application.h"
#include "NativePath.h"
#include "Startup.h"

#include <QStringList>

int main(int argc, char **argv)
{
    // The arguments are taken before the application object exists and Qt is
    // shown none of them (see TApplication). A file's name keeps its bytes.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << nativepath::fromNative(argv[i]);
    int qtArgc = 1;
    TApplication app(qtArgc, argv);
    return RunFormwren(arguments);
}
