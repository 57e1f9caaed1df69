// Measures what a user waits for with large attachments: opening a file,
// decoding it and showing the first screen of the main window, and the peak
// memory of the process; or laying out and printing a long message to PDF.
//
//   bench_load FILE.att [more files...]
//   bench_load --floor FILE.att [more files...]
//   bench_load --make-samples FOLDER
//   bench_load --print-pdf PAGES OUT.pdf
//   bench_load --clear-cycles CYCLES
//   bench_load --first-run RUNS
//
// Each file is measured in a fresh main window; times are wall-clock. A long
// text goes into the editor from the event loop: the line gives the time to
// the first screen, to the end of the load, and the longest time the event
// loop went without running (the worst stall). --floor does the same with a
// plain QPlainTextEdit given the whole decoded text by setPlainText, which is
// what Qt's editor costs at the least. Peak memory is the process's, so each
// file is best measured in a process of its own (bench/load/compare.sh).
//
// --clear-cycles opens CYCLES form files of 1 to 20 MB in turn, edits each
// (typing, deleting, undo) and clears it, and gives the resident memory of
// the fresh window, at the largest and after the final Clear.
//
// --first-run starts the main window RUNS times, each in a fresh home (no
// settings, no association), and gives the time until the window first
// answers, the longest stall of the interface thread until the start-up
// work and the first run's association (the desktop's tools) are done, and
// the time until then; then the same for a later run in the same home.
//
// The print measurement runs the layout and the printing twice, as the program
// did before it showed progress (no reporter) and as the commands do now
// (with the progress dialog), and gives for each the worst stall: the
// longest time the event loop went without running, seen by a timer that
// ticks every 10 ms (so 10 ms is the least it can report).

#include "Application.h"
#include "ByteTextEdit.h"
#include "Error.h"
#include "Globals.h"
#include "MessagePrinting.h"
#include "PrintPreview.h"
#include "Unit2.h"
#include "Startup.h"
#include "Unit1.h"
#include "WorkProgressDialog.h"

#include "DecodeFormData.h"
#include "TextCodec.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <random>

namespace {

long peakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The longest gap between two turns of the event loop while it runs.
class StallMeter
{
public:
    StallMeter()
    {
        m_timer.setInterval(10);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { tick(); });
    }
    void start()
    {
        m_worst = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    // The worst gap, counting the one from the last tick to now.
    qint64 stop()
    {
        tick();
        m_timer.stop();
        return m_worst;
    }

private:
    void tick()
    {
        const qint64 now = m_clock.elapsed();
        m_worst = std::max(m_worst, now - m_last);
        m_last = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_worst = 0;
};

// Processor time of the whole process, which other work on a busy
// machine does not inflate as it does wall-clock time.
qint64 cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

struct Timing
{
    qint64 ms = 0;
    qint64 cpuMs = 0;
    qint64 worstStallMs = 0;
};

template <typename Work>
Timing measure(Work work)
{
    StallMeter stalls;
    QElapsedTimer timer;
    stalls.start();
    timer.start();
    const qint64 cpuBefore = cpuMs();
    work();
    const qint64 ms = timer.elapsed();
    const qint64 cpu = cpuMs() - cpuBefore;
    return {ms, cpu, stalls.stop()};
}

// Lays out `pages` full pages of text and prints them into `pdf`.
int printPdf(int pages, const QString &pdf)
{
    QByteArray text;
    for (int line = 0; line < pages * 53; ++line)
        text += "line " + QByteArray::number(line) + ": name=J\xC3\xBCrgen M\xC3\xBCller, city=K\xC3\xB6ln\r\n";
    CreateForms();
    Form1->show();
    QCoreApplication::processEvents();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    TPrintPreview &preview = *Form2->PrintPreview1;
    preview.setPrinter(&printer);

    const Timing recorded = measure([&] { RecordMessage(*Form2, text, textcodec::Encoding::Utf8, 8); });
    const Timing printed = measure([&] { preview.PrintAll(); });
    std::printf("%d pages (%.1f MB of text)  record %lld ms  print to PDF %lld ms  PDF %.1f MB  peak RSS %.1f MB\n",
                preview.TotalPages(), double(text.size()) / 1e6, static_cast<long long>(recorded.ms),
                static_cast<long long>(printed.ms), double(QFileInfo(pdf).size()) / 1e6, double(peakRssKiB()) / 1024.0);
    std::fflush(stdout);

    // The same work with the commands' progress dialogs, which appear after
    // half a second and let events run between steps.
    const Timing recordedWithProgress = measure([&] {
        WorkProgressDialog progress(Form1, QStringLiteral("Laying out the pages"));
        RecordMessage(*Form2, text, textcodec::Encoding::Utf8, 8, &progress);
    });
    const Timing printedWithProgress = measure([&] {
        WorkProgressDialog progress(Form2, QStringLiteral("Printing the pages"));
        preview.PrintAll(&progress);
    });
    const auto percent = [](qint64 with, qint64 without) {
        return without ? 100.0 * double(with - without) / double(without) : 0.0;
    };
    const auto show = [](long long value) { return value; };
    std::printf("without progress: record %lld ms (CPU %lld ms, worst stall %lld ms)  "
                "print to PDF %lld ms (CPU %lld ms, worst stall %lld ms)\n",
                show(recorded.ms), show(recorded.cpuMs), show(recorded.worstStallMs), show(printed.ms),
                show(printed.cpuMs), show(printed.worstStallMs));
    std::printf("with progress: record %lld ms (CPU %lld ms, %+.1f %%, worst stall %lld ms)  "
                "print to PDF %lld ms (CPU %lld ms, %+.1f %%, worst stall %lld ms)\n",
                show(recordedWithProgress.ms), show(recordedWithProgress.cpuMs),
                percent(recordedWithProgress.cpuMs, recorded.cpuMs), show(recordedWithProgress.worstStallMs),
                show(printedWithProgress.ms), show(printedWithProgress.cpuMs),
                percent(printedWithProgress.cpuMs, printed.cpuMs), show(printedWithProgress.worstStallMs));
    DestroyForms();
    return QFileInfo(pdf).size() > 0 ? 0 : 1;
}

// Runs the event loop until `done()` and returns the longest gap between two
// turns of it, in milliseconds.
qint64 runUntil(const std::function<bool()> &done)
{
    QElapsedTimer sinceLastTurn;
    sinceLastTurn.start();
    qint64 worst = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] { worst = std::max(worst, sinceLastTurn.restart()); });
    ticker.start();
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        worst = std::max(worst, sinceLastTurn.elapsed());
    }
    return worst;
}

// The worst stall counts the first screen, during which the event loop does
// not run either (but while a mail is read in its own thread); the stall after it is the longest the window went
// without answering while the rest of the text went in.
void report(const QString &path, const char *what, qint64 decodedMs, qint64 shownMs, qint64 endMs, qint64 laterStallMs,
            qint64 firstStallMs)
{
    std::printf("%-28s %8.1f MB  open+decode %7lld ms  first screen %7lld ms  peak RSS %7.1f MB"
                "  end %7lld ms  worst stall %6lld ms (after the first screen %lld ms)  %s\n",
                qPrintable(QFileInfo(path).fileName()), double(QFileInfo(path).size()) / 1e6,
                static_cast<long long>(decodedMs), static_cast<long long>(shownMs), double(peakRssKiB()) / 1024.0,
                static_cast<long long>(endMs), static_cast<long long>(std::max(firstStallMs, laterStallMs)),
                static_cast<long long>(laterStallMs), what);
    std::fflush(stdout);
}

void measureFormwren(const QString &path)
{
    CreateForms();
    Form1->show();
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    // A mail is read in a thread of its own while the event loop runs: the
    // meter sees how long the window went without answering meanwhile.
    StallMeter opening;
    opening.start();
    try {
        Form1->openAndDecode(path);
    } catch (const Error &error) {
        std::printf("%-28s refused after %lld ms (worst stall %lld ms, peak RSS %.1f MB): %s\n",
                    qPrintable(QFileInfo(path).fileName()), static_cast<long long>(timer.elapsed()),
                    static_cast<long long>(opening.stop()), double(peakRssKiB()) / 1024.0, qPrintable(error.message()));
        DestroyForms();
        return;
    }
    const qint64 openingStallMs = opening.stop();
    const qint64 decodedMs = timer.elapsed();
    // Grabbing the editor forces the layout and painting of its first screen.
    const QPixmap firstScreen = Form1->RichEdit1->viewport()->grab();
    const qint64 shownMs = timer.elapsed();
    const qint64 laterStallMs = runUntil([] { return !Form1->RichEdit1->isLoading(); });
    // Up to the first screen the window answered only while a mail was read.
    report(path, "formwren", decodedMs, shownMs, timer.elapsed(), laterStallMs,
           std::min(shownMs, openingStallMs + shownMs - decodedMs));
    DestroyForms();
}

void measureFloor(const QString &path)
{
    QPlainTextEdit editor;
    editor.resize(473, 241);
    editor.show();
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray raw = textcodec::normalizedLineBreaks(file.readAll());
    const std::string text = DecodeFormData(std::string_view(raw.constData(), size_t(raw.size())));
    const QByteArrayView bytes(text.data(), qsizetype(text.size()));
    editor.setPlainText(textcodec::toDisplay(bytes, textcodec::detect(bytes)));
    const qint64 decodedMs = timer.elapsed();
    const QPixmap firstScreen = editor.viewport()->grab();
    const qint64 shownMs = timer.elapsed();
    report(path, "QPlainTextEdit::setPlainText", decodedMs, shownMs, shownMs, 0, shownMs);
}

// Sample attachments of many short fields and of one long field.
// The process's resident memory now, in KiB.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
    }
    return 0;
}

int clearCycles(int cycles)
{
    CreateForms();
    Form1->show();
    QCoreApplication::processEvents();
    QTemporaryDir folder;
    const long fresh = residentKiB();
    long largest = fresh;
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> megabytes(1, 20);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        const qsizetype size = qsizetype(megabytes(random)) << 20;
        QByteArray data;
        data.reserve(size + 100);
        for (int i = 0; data.size() < size; ++i)
            data += "field" + QByteArray::number(i) + "=J%C3%BCrgen+M%C3%BCller%2C+K%C3%B6ln&";
        const QString path = folder.filePath(QStringLiteral("form.att"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            return 1;
        file.close();
        data = QByteArray();
        Form1->openAndDecode(path);
        while (Form1->RichEdit1->isLoading())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // Edits all over the text, some undone.
        QTextCursor cursor(Form1->RichEdit1->document());
        for (int edit = 0; edit < 200; ++edit) {
            cursor.setPosition(int(random() % unsigned(Form1->RichEdit1->document()->characterCount() - 1)));
            if (edit % 3 == 0)
                cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 500);
            Form1->RichEdit1->insertAsUser(cursor, QStringLiteral("typed text "));
        }
        for (int undo = 0; undo < 50; ++undo)
            Form1->RichEdit1->undo();
        QCoreApplication::processEvents();
        largest = std::max(largest, residentKiB());
        Form1->RichEdit1->clearText();
        QCoreApplication::processEvents();
    }
    std::printf("%d cycles: resident %ld MB in the fresh window, %ld MB at the largest, %ld MB after the final Clear\n",
                cycles, fresh >> 10, largest >> 10, residentKiB() >> 10);
    return 0;
}

int makeSamples(const QString &folder)
{
    QDir().mkpath(folder);
    auto write = [&](const QString &name, qsizetype size, bool manyLines) {
        QByteArray data;
        data.reserve(size + 100);
        for (int i = 0; data.size() < size; ++i) {
            if (manyLines)
                data += "field" + QByteArray::number(i) + "=J%C3%BCrgen+M%C3%BCller%2C+K%C3%B6ln&";
            else
                data += "J%C3%BCrgen+M%C3%BCller%2C+K%C3%B6ln+";
        }
        QFile file(QDir(folder).filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
    };
    // One field of 30 MB of one character: "%" is a literal that the
    // decoder must look at twice, "a" the plainest text there is.
    auto fill = [&](const QString &name, qsizetype size, char c) {
        QFile file(QDir(folder).filePath(name));
        const QByteArray data(size, c);
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
    };
    const bool ok = fill(QStringLiteral("percent-30MB.att"), 30 << 20, '%')
        && fill(QStringLiteral("letters-30MB.att"), 30 << 20, 'a')
        && write(QStringLiteral("lines-1MB.att"), 1 << 20, true)
        && write(QStringLiteral("lines-10MB.att"), 10 << 20, true)
        && write(QStringLiteral("lines-100MB.att"), 100 << 20, true)
        && write(QStringLiteral("oneline-10MB.att"), 10 << 20, false);
    return ok ? 0 : 1;
}

} // namespace

// Whether the first run's association still runs. A program that makes it
// on the interface thread is done with it when the start-up work is.
template <typename Form>
bool associationRunning(const Form &form)
{
    if constexpr (requires { form.firstRunAssociationRunning(); })
        return form.firstRunAssociationRunning();
    else
        return false;
}

struct StartFigures
{
    qint64 firstAnswer = 0;
    qint64 worstStall = 0;
    qint64 done = 0;
};

// Shows a fresh main window and waits for its start-up work.
StartFigures measureStart()
{
    CreateForms();
    StallMeter stalls;
    QElapsedTimer clock;
    qint64 firstAnswer = -1;
    QTimer answer;
    answer.setSingleShot(true);
    QObject::connect(&answer, &QTimer::timeout, &answer, [&] { firstAnswer = clock.elapsed(); });
    clock.start();
    stalls.start();
    Form1->show();
    // The first turn of the event loop after the window is shown.
    answer.start(0);
    while (!Form1->startupWorkDone() || associationRunning(*Form1) || firstAnswer < 0) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        if (clock.elapsed() > 120000) {
            std::fprintf(stderr, "bench_load: the start-up work did not end\n");
            std::exit(1);
        }
    }
    const qint64 done = clock.elapsed();
    const qint64 worst = stalls.stop();
    DestroyForms();
    return {firstAnswer, worst, done};
}

int firstRun(int runs)
{
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir root;
        const QString home = root.path();
        for (const char *folder : {"/.config", "/.local/share", "/.cache", "/.local/state", "/run", "/registry"})
            QDir().mkpath(home + QLatin1String(folder));
        QFile::setPermissions(home + QStringLiteral("/run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/.cache")));
        qputenv("XDG_STATE_HOME", QFile::encodeName(home + QStringLiteral("/.local/state")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home + QStringLiteral("/run")));
        qputenv("FORMWREN_REGISTRY_DIR", QFile::encodeName(home + QStringLiteral("/registry")));
        StartupArgument = QStringLiteral("0");
        AutoExit = 0;
        const StartFigures first = measureStart();
        const StartFigures later = measureStart();
        std::printf("run %d: first run: answers after %lld ms, worst stall %lld ms, all done after %lld ms; "
                    "later run: answers after %lld ms, worst stall %lld ms, done after %lld ms\n",
                    run + 1, qlonglong(first.firstAnswer), qlonglong(first.worstStall), qlonglong(first.done),
                    qlonglong(later.firstAnswer), qlonglong(later.worstStall), qlonglong(later.done));
        std::fflush(stdout);
    }
    return 0;
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: bench_load [--floor] FILE.att... | --make-samples FOLDER | --print-pdf PAGES OUT.pdf"
                     " | --clear-cycles CYCLES | --first-run RUNS\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    TApplication app(qtArgc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--print-pdf")
        return printPdf(QByteArray(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]));
    if (argc == 3 && QByteArray(argv[1]) == "--first-run")
        return firstRun(QByteArray(argv[2]).toInt());
    if (argc == 3 && QByteArray(argv[1]) == "--clear-cycles")
        return clearCycles(QByteArray(argv[2]).toInt());
    if (argc == 3 && QByteArray(argv[1]) == "--make-samples")
        return makeSamples(QString::fromLocal8Bit(argv[2]));
    const bool floor = QByteArray(argv[1]) == "--floor";
    for (int i = floor ? 2 : 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        if (floor)
            measureFloor(path);
        else
            measureFormwren(path);
    }
    return 0;
}
