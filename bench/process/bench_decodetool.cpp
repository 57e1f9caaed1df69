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
// Output goes to /dev/null for both programs. Each time is reported as the
// median and the best of the runs, since other work on the machine only ever
// makes a run slower.

#include "ProcessRun.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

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
    long peakRssKiB;
};

Summary measure(const benchprocess::Launch &launch, int runs)
{
    benchprocess::run(launch); // brings the program and the file into the caches
    std::vector<double> times;
    long peak = 0;
    for (int i = 0; i < runs; ++i) {
        const benchprocess::Run run = benchprocess::run(launch);
        if (run.exitStatus != 0) {
            std::fprintf(stderr, "bench_decodetool: %s exited with %d\n", launch.arguments[0].c_str(), run.exitStatus);
            std::exit(1);
        }
        times.push_back(run.milliseconds);
        peak = std::max(peak, run.peakRssKiB);
    }
    return {benchprocess::median(times), *std::min_element(times.begin(), times.end()), peak};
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
    const auto report = [runs](const char *name, benchprocess::Launch launch) {
        const Summary s = measure(launch, runs);
        std::printf("%-36s %12.1f %10.1f %14ld\n", name, s.milliseconds, s.best, s.peakRssKiB);
        return s;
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
        std::printf("%-36s %12s %10s %14s\n", "program", "median (ms)", "best (ms)", "peak RSS (KiB)");
        const Summary catFile = report("cat FILE", benchprocess::Launch({"/bin/cat", input}));
        const Summary toolFile = report("formwren-decode FILE", benchprocess::Launch({FORMWREN_DECODE_EXE, input}));
        benchprocess::Launch catStdin({"/bin/cat"});
        catStdin.standardInput = input;
        const Summary catIn = report("cat < FILE", catStdin);
        benchprocess::Launch toolStdin({FORMWREN_DECODE_EXE});
        toolStdin.standardInput = input;
        const Summary toolIn = report("formwren-decode < FILE", toolStdin);
        std::printf("time ratio to cat, median: %.2f (file), %.2f (standard input); best: %.2f (file), %.2f (standard "
                    "input)\n",
                    toolFile.milliseconds / catFile.milliseconds, toolIn.milliseconds / catIn.milliseconds,
                    toolFile.best / catFile.best, toolIn.best / catIn.best);
    }

    std::filesystem::remove_all(folder);
    return 0;
}
