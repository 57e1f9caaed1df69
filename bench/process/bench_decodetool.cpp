// Compares formwren-decode with cat on the same large file in the same run:
// wall time from start to exit and peak memory, for the file named on the
// command line and for the file given as standard input.
//
//   bench_decodetool [MEGABYTES=100] [RUNS=5]
//
// Three inputs of form data, "+" for blanks and "&" between fields, written
// once into a temporary folder: one with 1 % of its value characters escaped
// (like text in a Western language), one with 5 % escaped as two-byte UTF-8
// (about a quarter of its bytes in escapes), where decoding costs most, and
// the first again with an LF instead of each "&", where every field is a line
// whose break becomes CR LF.
// Output goes to /dev/null for both programs, which run in turn. Each time
// is reported as the median and the best of the runs, since other work on
// the machine only ever makes a run slower, and beside it the median
// processor time (user and system), which waiting for a busy processor does
// not inflate.

#include "ProcessRun.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string makeInput(const std::filesystem::path &path, std::size_t megabytes, unsigned escapedPercent, char fieldEnd)
{
    std::mt19937 random(20261216);
    std::ofstream out(path, std::ios::binary);
    std::string field;
    std::size_t written = 0;
    while (written < megabytes * 1024 * 1024) {
        field = "field" + std::to_string(random() % 100) + "=";
        for (int i = 0; i < 60; ++i) {
            const unsigned pick = random() % 100;
            if (pick < escapedPercent)
                field += "%C3%A9";
            else if (pick < escapedPercent + 10)
                field += '+';
            else
                field += char('a' + random() % 26);
        }
        field += fieldEnd;
        out << field;
        written += field.size();
    }
    return path.string();
}

struct Summary
{
    double milliseconds; // the median
    double best;
    double processorMilliseconds; // the median of user and system time
    long peakRssKiB;
};

// Runs cat and the tool in turn, `runs` times each, so that whatever else
// the machine does at a moment slows both alike.
std::pair<Summary, Summary> measure(const benchprocess::Launch &cat, const benchprocess::Launch &tool, int runs)
{
    // A first run of each brings the program and the file into the caches.
    benchprocess::run(cat);
    benchprocess::run(tool);
    std::vector<double> times[2];
    std::vector<double> processor[2];
    long peak[2] = {0, 0};
    for (int i = 0; i < runs; ++i) {
        for (int which = 0; which < 2; ++which) {
            const benchprocess::Launch &launch = which == 0 ? cat : tool;
            const benchprocess::Run run = benchprocess::run(launch);
            if (run.exitStatus != 0) {
                std::fprintf(stderr, "bench_decodetool: %s exited with %d\n", launch.arguments[0].c_str(),
                             run.exitStatus);
                std::exit(1);
            }
            times[which].push_back(run.milliseconds);
            processor[which].push_back(run.processorMilliseconds);
            peak[which] = std::max(peak[which], run.peakRssKiB);
        }
    }
    const auto summary = [&](int which) {
        return Summary{benchprocess::median(times[which]), *std::min_element(times[which].begin(), times[which].end()),
                       benchprocess::median(processor[which]), peak[which]};
    };
    return {summary(0), summary(1)};
}

} // namespace

int main(int argc, char **argv)
{
    const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    char folderTemplate[] = "/tmp/bench_decodetool.XXXXXX";
    if (!mkdtemp(folderTemplate)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path folder = folderTemplate;
    const auto report = [runs](const char *what, const benchprocess::Launch &cat, const benchprocess::Launch &tool) {
        const auto [c, t] = measure(cat, tool, runs);
        const auto line = [](const char *name, const char *from, const Summary &s) {
            std::printf("%-16s %-10s %12.1f %10.1f %10.1f %14ld\n", name, from, s.milliseconds, s.best,
                        s.processorMilliseconds, s.peakRssKiB);
        };
        line("cat", what, c);
        line("formwren-decode", what, t);
        std::printf("ratio to cat: median %.2f, best %.2f, processor time %.2f\n", t.milliseconds / c.milliseconds,
                    t.best / c.best, t.processorMilliseconds / c.processorMilliseconds);
    };
    struct Input
    {
        unsigned percent;
        char fieldEnd;
    };
    for (const Input kind : {Input{1, '&'}, Input{5, '&'}, Input{1, '\n'}}) {
        const std::string input = makeInput(
            folder / ("input" + std::to_string(kind.percent) + (kind.fieldEnd == '&' ? "" : "-lines") + ".att"),
            megabytes, kind.percent, kind.fieldEnd);
        std::printf("\n%zu MB of form data, %u %% of value characters escaped, fields ended by %s, median of %d runs, "
                    "output to /dev/null\n",
                    megabytes, kind.percent, kind.fieldEnd == '&' ? "\"&\"" : "LF", runs);
        std::printf("%-16s %-10s %12s %10s %10s %14s\n", "program", "input", "median (ms)", "best (ms)", "cpu (ms)",
                    "peak RSS (KiB)");
        report("FILE", benchprocess::Launch({"/bin/cat", input}), benchprocess::Launch({FORMWREN_DECODE_EXE, input}));
        benchprocess::Launch catStdin({"/bin/cat"});
        catStdin.standardInput = input;
        benchprocess::Launch toolStdin({FORMWREN_DECODE_EXE});
        toolStdin.standardInput = input;
        report("< FILE", catStdin, toolStdin);
    }

    std::filesystem::remove_all(folder);
    return 0;
}
