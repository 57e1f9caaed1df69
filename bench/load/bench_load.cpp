// Measures what a user waits for with large attachments: opening a file,
// decoding it and showing the first screen of the main window, and the peak
// memory of the process. Usage: bench_load FILE.att [more files...]
// Each file is measured in a fresh main window; times are wall-clock.

#include "Application.h"
#include "ByteTextEdit.h"
#include "Globals.h"
#include "Startup.h"
#include "Unit1.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <sys/resource.h>

#include <cstdio>

namespace {

long peakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_load FILE.att...\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    TApplication app(qtArgc, argv);
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        CreateForms();
        Form1->show();
        QCoreApplication::processEvents();

        QElapsedTimer timer;
        timer.start();
        Form1->openAndDecode(path);
        const qint64 decodedMs = timer.elapsed();
        // Grabbing the editor forces the layout and painting of its first screen.
        const QPixmap firstScreen = Form1->RichEdit1->viewport()->grab();
        const qint64 shownMs = timer.elapsed();
        std::printf("%-28s %8.1f MB  open+decode %7lld ms  first screen %7lld ms  peak RSS %7.1f MB\n",
                    qPrintable(QFileInfo(path).fileName()), double(QFileInfo(path).size()) / 1e6,
                    static_cast<long long>(decodedMs), static_cast<long long>(shownMs), double(peakRssKiB()) / 1024.0);
        std::fflush(stdout);
        DestroyForms();
    }
    return 0;
}
