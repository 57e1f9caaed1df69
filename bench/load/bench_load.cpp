// Measures what a user waits for with large attachments: opening a file,
// decoding it and showing the first screen of the main window, and the peak
// memory of the process; or laying out and printing a long message to PDF.
//
//   bench_load FILE.att [more files...]
//   bench_load --print-pdf PAGES OUT.pdf
//
// Each file is measured in a fresh main window; times are wall-clock.

#include "Application.h"
#include "ByteTextEdit.h"
#include "Globals.h"
#include "MessagePrinting.h"
#include "PrintPreview.h"
#include "Unit2.h"
#include "Startup.h"
#include "Unit1.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>

#include <sys/resource.h>

#include <cstdio>

namespace {

long peakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Lays out `pages` full pages of text and prints them into `pdf`.
int printPdf(int pages, const QString &pdf)
{
    QByteArray text;
    for (int line = 0; line < pages * 53; ++line)
        text += "line " + QByteArray::number(line) + ": name=J\xC3\xBCrgen M\xC3\xBCller, city=K\xC3\xB6ln\r\n";
    CreateForms();
    QElapsedTimer timer;
    timer.start();
    RecordMessage(*Form2, text, 8);
    const qint64 recordedMs = timer.elapsed();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    Form2->PrintPreview1->setPrinter(&printer);
    timer.restart();
    Form2->PrintPreview1->PrintAll();
    const qint64 printedMs = timer.elapsed();
    std::printf("%d pages (%.1f MB of text)  record %lld ms  print to PDF %lld ms  PDF %.1f MB  peak RSS %.1f MB\n",
                Form2->PrintPreview1->TotalPages(), double(text.size()) / 1e6, static_cast<long long>(recordedMs),
                static_cast<long long>(printedMs), double(QFileInfo(pdf).size()) / 1e6, double(peakRssKiB()) / 1024.0);
    DestroyForms();
    return QFileInfo(pdf).size() > 0 ? 0 : 1;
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
    if (argc == 4 && QByteArray(argv[1]) == "--print-pdf")
        return printPdf(QByteArray(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]));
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
