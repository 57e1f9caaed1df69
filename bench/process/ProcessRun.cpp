#include "ProcessRun.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

extern char **environ;

namespace benchprocess {
namespace {

// This process's environment with `extra` laid over it.
std::vector<std::string> mergedEnvironment(const std::vector<std::string> &extra)
{
    std::map<std::string, std::string> merged;
    const auto add = [&merged](const std::string &entry) {
        const auto equals = entry.find('=');
        merged[entry.substr(0, equals)] = entry;
    };
    for (char **entry = environ; *entry; ++entry)
        add(*entry);
    for (const std::string &entry : extra)
        add(entry);
    std::vector<std::string> result;
    for (const auto &[name, entry] : merged)
        result.push_back(entry);
    return result;
}

std::vector<char *> pointers(std::vector<std::string> &strings)
{
    std::vector<char *> result;
    for (std::string &s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// The peak resident memory of a process stopped on its way out, from its
// own memory map; 0 when it cannot be read.
long peakOfExiting(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return 0;
}

} // namespace

Run run(const Launch &launch)
{
    std::vector<std::string> arguments = launch.arguments;
    std::vector<std::string> environment = mergedEnvironment(launch.environment);
    const std::vector<char *> argv = pointers(arguments);
    const std::vector<char *> envp = pointers(environment);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (child == 0) {
        // Traced, so that it stops on its way out while its memory can still
        // be read (see below).
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        const int in = open(launch.standardInput.c_str(), O_RDONLY);
        const int out = open(launch.standardOutput.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(launch.standardError.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0
            || (!launch.workingFolder.empty() && chdir(launch.workingFolder.c_str()) != 0))
            _exit(127);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    // A forked child's peak memory (ru_maxrss) starts from its parent's:
    // a benchmark holding a large table would report it for every program it
    // runs. The peak of the program's own memory map is read as it exits.
    int status = 0;
    rusage usage{};
    long peak = 0;
    bool execStopped = false; // the first stop: the program has just been loaded
    for (;;) {
        if (wait4(child, &status, 0, &usage) < 0) {
            std::perror("wait4");
            std::exit(1);
        }
        if (!WIFSTOPPED(status))
            break;
        int forwarded = 0;
        if (WSTOPSIG(status) == SIGTRAP && (status >> 16) == PTRACE_EVENT_EXIT)
            peak = peakOfExiting(child);
        else if (!execStopped && WSTOPSIG(status) == SIGTRAP) {
            execStopped = true;
            ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
        } else
            forwarded = WSTOPSIG(status);
        ptrace(PTRACE_CONT, child, nullptr, reinterpret_cast<void *>(long(forwarded)));
    }
    const auto end = std::chrono::steady_clock::now();

    Run result;
    result.milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
    const auto milliseconds = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    result.processorMilliseconds = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    result.peakRssKiB = peak > 0 ? peak : usage.ru_maxrss;
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace benchprocess
