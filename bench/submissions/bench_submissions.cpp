// The Submissions window against formwren-decode --csv on the same inputs,
// in one run: an mbox of many form mails and a folder of many attachments,
// made in a temporary folder. For each input it prints the tool's time and
// peak memory, then the window's (offscreen): the time to the first rows and
// to the whole table, the longest time the interface thread did not answer
// while reading, and peak memory against the input's size; then, on the
// whole table, sorting by a text column and the filter's time per keystroke.
//
//   bench_submissions [--mails 100000] [--attachments 10000]
//
// The window's figures are this process's own, so it runs the window first
// and starts the tool as a separate process.

#include "ProcessRun.h"
#include "SubmissionsModel.h"
#include "SubmissionsWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <random>
#include <sys/resource.h>

namespace {

const char *const kFirst[] = {"Ana", "Bo", "J%C3%BCrgen", "Ma%C3%AFa", "Chen", "Olu", "Sigr%C3%BAn", "Pat"};
const char *const kCity[] = {"K%C3%B6ln", "Lyon", "Porto", "Gda%C5%84sk", "Accra", "Oslo"};
const char *const kWords[] = {"Hello", "please", "call", "me", "back", "soon", "%2C", "thanks%21"};

QByteArray formData(int i, std::mt19937 &random)
{
    const auto pick = [&](const auto &list) { return QByteArray(list[random() % std::size(list)]); };
    QByteArray comment;
    const int words = 5 + int(random() % 36);
    for (int w = 0; w < words; ++w)
        comment += (w ? "+" : "") + pick(kWords);
    return "name=" + pick(kFirst) + "+" + pick(kFirst) + "&email=user" + QByteArray::number(i)
        + "%40example.org&city=" + pick(kCity) + "&age=" + QByteArray::number(18 + int(random() % 73)) + "&newsletter="
        + (random() % 2 ? "yes" : "no") + "&topic=support&topic=billing&comment=" + comment + "&submit=Send";
}

// A mail as mail programs keep it in an mbox: a text part of about two
// kilobytes, which makes the whole about three, and the form as base64.
QByteArray mboxMail(int i, std::mt19937 &random)
{
    static const QByteArray text = [] {
        QByteArray line = "A form was submitted on the web site. Please see the attachment for the fields.\n";
        return line.repeated(24);
    }();
    return "From form@example.org Tue Dec 15 10:00:00 2026\nFrom: \"Web Form\" <form@example.org>\nDate: Tue, 15 "
           "Dec 2026 "
        + QByteArray::number(10 + i / 3600 % 12) + ":" + QByteArray::number(10 + i / 60 % 50) + ":"
        + QByteArray::number(10 + i % 50) + " +0100\nSubject: Form submission " + QByteArray::number(i)
        + "\nMIME-Version: 1.0\nContent-Type: multipart/mixed; boundary=\"=-b-=\"\n\n--=-b-=\nContent-Type: "
          "text/plain\n\n"
        + text
        + "\n--=-b-=\nContent-Type: application/octet-stream\nContent-Transfer-Encoding: base64\n"
          "Content-Disposition: attachment; filename=\"Postdata.att\"\n\n"
        + formData(i, random).toBase64() + "\n--=-b-=--\n\n";
}

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Reading
{
    double firstRows = -1;
    double whole = 0;
    double longestPause = 0;
    double processor = 0;          // user and system time of the whole process while reading
    double interfaceProcessor = 0; // of the interface thread alone
};

// RUSAGE_SELF for the process, RUSAGE_THREAD for the calling thread.
double processorMilliseconds(int who = RUSAGE_SELF)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

Reading readInWindow(SubmissionsWindow &window, const QString &path)
{
    Reading reading;
    QElapsedTimer clock;
    QElapsedTimer sincePause;
    // The interface thread's longest stretch without running its loop.
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        reading.longestPause = std::max(reading.longestPause, double(sincePause.nsecsElapsed()) / 1e6);
        sincePause.restart();
        if (reading.firstRows < 0 && window.model()->rowCount() > 0)
            reading.firstRows = double(clock.nsecsElapsed()) / 1e6;
    });
    // A real event loop: one spun by processEvents() with a time limit never
    // sleeps, and on a small machine it takes the reading thread's processor.
    QEventLoop loop;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (!window.isReading())
            loop.quit();
    });
    const double processorBefore = processorMilliseconds();
    const double interfaceBefore = processorMilliseconds(RUSAGE_THREAD);
    clock.start();
    sincePause.start();
    tick.start();
    window.open({path});
    if (window.isReading())
        loop.exec();
    reading.whole = double(clock.nsecsElapsed()) / 1e6;
    reading.processor = processorMilliseconds() - processorBefore;
    reading.interfaceProcessor = processorMilliseconds(RUSAGE_THREAD) - interfaceBefore;
    tick.stop();
    if (reading.firstRows < 0)
        reading.firstRows = reading.whole;
    return reading;
}

void compare(const char *what, const QString &input, const std::vector<std::string> &toolFiles, qint64 inputBytes)
{
    SubmissionsWindow window(nullptr, {});
    const Reading reading = readInWindow(window, input);
    const long peak = peakKiB();
    std::vector<std::string> toolArguments{FORMWREN_DECODE_EXE, "--csv"};
    toolArguments.insert(toolArguments.end(), toolFiles.begin(), toolFiles.end());
    const benchprocess::Run toolRun = benchprocess::run(benchprocess::Launch(toolArguments));
    std::printf("%s (%.0f MB, %d rows)\n", what, double(inputBytes) / 1e6, window.model()->totalRows());
    std::printf("  formwren-decode --csv   %8.0f ms  (processor %.0f ms)  peak %6ld MiB\n", toolRun.milliseconds,
                toolRun.processorMilliseconds, toolRun.peakRssKiB / 1024);
    std::printf("  window: first rows      %8.0f ms\n", reading.firstRows);
    // Processor time as well: on a busy machine the wall-clock ratio mostly
    // says which of the two waited longer for a processor.
    std::printf("  window: whole table     %8.0f ms  (%.2f x the tool); processor %.0f ms (%.2f x the tool's)\n",
                reading.whole, reading.whole / toolRun.milliseconds, reading.processor,
                reading.processor / std::max(toolRun.processorMilliseconds, 1.0));
    std::printf("  window: processor       %8.0f ms reading (%.2f x the tool's), %.0f ms on the interface thread\n",
                reading.processor - reading.interfaceProcessor,
                (reading.processor - reading.interfaceProcessor) / std::max(toolRun.processorMilliseconds, 1.0),
                reading.interfaceProcessor);
    std::printf("  window: longest pause   %8.0f ms of the interface thread while reading\n", reading.longestPause);
    std::printf("  window: peak memory     %8ld MiB  (%.2f x the input)\n", peak / 1024,
                double(peak) * 1024 / double(std::max<qint64>(inputBytes, 1)));

    QElapsedTimer clock;
    // Found by name: the source columns before the fields may grow.
    const auto column = [&](const QString &name) {
        for (int c = 0; c < window.model()->columnCount(); ++c)
            if (window.model()->headerData(c, Qt::Horizontal).toString() == name)
                return c;
        return 0;
    };
    const int nameColumn = column(QStringLiteral("field:name"));
    const int dateColumn = column(QStringLiteral("date"));
    clock.start();
    window.model()->sort(nameColumn, Qt::AscendingOrder);
    std::printf("  sort by a text column   %8.1f ms\n", double(clock.nsecsElapsed()) / 1e6);
    clock.start();
    window.model()->sort(dateColumn, Qt::DescendingOrder);
    std::printf("  sort by date            %8.1f ms\n", double(clock.nsecsElapsed()) / 1e6);
    double worst = 0;
    QString typed;
    for (const QChar c : QStringLiteral("user4711")) {
        typed += c;
        clock.start();
        window.FilterEdit->setText(typed);
        worst = std::max(worst, double(clock.nsecsElapsed()) / 1e6);
    }
    for (int i = 0; i < 3; ++i) {
        typed.chop(1);
        clock.start();
        window.FilterEdit->setText(typed);
        worst = std::max(worst, double(clock.nsecsElapsed()) / 1e6);
    }
    clock.start();
    window.FilterEdit->setText(QStringLiteral("zzzz-not-there"));
    const double nothing = double(clock.nsecsElapsed()) / 1e6;
    std::printf("  filter, typing          %8.1f ms the slowest keystroke; %.1f ms for text in no row\n", worst,
                nothing);
}

} // namespace

int main(int argc, char **argv)
{
    int mails = 100000;
    int attachments = 10000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (QByteArray(argv[i]) == "--mails")
            mails = std::atoi(argv[i + 1]);
        else if (QByteArray(argv[i]) == "--attachments")
            attachments = std::atoi(argv[i + 1]);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    std::mt19937 random(7);

    const QString mbox = folder.filePath(QStringLiteral("inbox.mbox"));
    {
        QFile file(mbox);
        file.open(QIODevice::WriteOnly);
        for (int i = 0; i < mails; ++i)
            file.write(mboxMail(i, random));
    }
    const QString saved = folder.filePath(QStringLiteral("saved"));
    QDir().mkpath(saved);
    qint64 savedBytes = 0;
    for (int i = 0; i < attachments; ++i) {
        QFile file(saved + QStringLiteral("/%1.att").arg(i, 6, 10, QLatin1Char('0')));
        file.open(QIODevice::WriteOnly);
        savedBytes += file.write(formData(i, random));
    }
    std::printf("Submissions window against formwren-decode --csv\n");
    // The folder first, so that the mbox's peak memory is its own or more.
    compare("folder of attachments", saved, {saved.toStdString()}, savedBytes);
    compare("mbox", mbox, {mbox.toStdString()}, QFileInfo(mbox).size());
    return 0;
}
