#pragma once

// Runs a program as a separate process and measures what its user waits for
// and what it costs: the wall-clock time from starting it to its exit, the
// processor time it used (user and system; on a shared machine it moves less
// than the wall-clock time, since waiting for a busy processor is not in it),
// and its peak resident memory. Shared by the benchmarks that compare whole
// programs with a floor (a plain Qt window, cat).

#include <string>
#include <utility>
#include <vector>

namespace benchprocess {

struct Run
{
    double milliseconds = 0;
    double processorMilliseconds = 0; // user and system time
    long peakRssKiB = 0;
    int exitStatus = -1; // the exit code, or -1 when it did not exit normally
};

struct Launch
{
    explicit Launch(std::vector<std::string> programAndArguments, std::vector<std::string> addedEnvironment = {},
                    std::string folder = {})
        : arguments(std::move(programAndArguments))
        , environment(std::move(addedEnvironment))
        , workingFolder(std::move(folder))
    {}

    std::vector<std::string> arguments;   // the program first
    std::vector<std::string> environment; // NAME=value, added to this process's own
    std::string workingFolder;            // empty: this process's own
    std::string standardInput = "/dev/null";
    std::string standardOutput = "/dev/null";
    std::string standardError = "/dev/null";
};

Run run(const Launch &launch);

// The median of `values` (which it sorts).
double median(std::vector<double> values);

} // namespace benchprocess
