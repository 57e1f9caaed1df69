// Compares formwren-decode with cat on the same large file in the same run:
// wall time from start to exit and peak memory, for the file named on the
// command line and for the file given as standard input.
//
//   bench_decodetool [MEGABYTES=100] [RUNS=5]
//
// Two inputs of form data, "+" for blanks and "&" between fields, written
// once into a temporary folder: one with 1 % of its value characters escaped
// (like text in a Western language), one with 5 % escaped as two-byte UTF-8
// (about a quarter of its bytes in escapes), where decoding costs most.
// Output goes to /dev/null for both programs.

#include "ProcessRun.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

std::string makeInput(const std::filesystem::path &path, std::size_t megabytes, unsigned escapedPercent)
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
        field += '&';
        out << field;
        written += field.size();
    }
    return path.string();
}

struct Summary
{
    double milliseconds;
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
    return {benchprocess::median(times), peak};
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
        std::printf("%-36s %10.1f %14ld\n", name, s.milliseconds, s.peakRssKiB);
        return s;
    };
    for (const unsigned percent : {1u, 5u}) {
        const std::string input = makeInput(folder / ("input" + std::to_string(percent) + ".att"), megabytes, percent);
        std::printf(
            "\n%zu MB of form data, %u %% of value characters escaped, median of %d runs, output to /dev/null\n",
            megabytes, percent, runs);
        std::printf("%-36s %10s %14s\n", "program", "time (ms)", "peak RSS (KiB)");
        const Summary catFile = report("cat FILE", benchprocess::Launch({"/bin/cat", input}));
        const Summary toolFile = report("formwren-decode FILE", benchprocess::Launch({FORMWREN_DECODE_EXE, input}));
        benchprocess::Launch catStdin({"/bin/cat"});
        catStdin.standardInput = input;
        const Summary catIn = report("cat < FILE", catStdin);
        benchprocess::Launch toolStdin({FORMWREN_DECODE_EXE});
        toolStdin.standardInput = input;
        const Summary toolIn = report("formwren-decode < FILE", toolStdin);
        std::printf("time ratio to cat: %.2f (file), %.2f (standard input)\n",
                    toolFile.milliseconds / catFile.milliseconds, toolIn.milliseconds / catIn.milliseconds);
    }

    std::filesystem::remove_all(folder);
    return 0;
}
