// Times Formwren's start-up against its floor, in one run: "formwren
// autoexit" (start-up, the first-activation work, end) beside a plain Qt
// window with the same controls (bench_floor_window), each from process
// start to exit, under Qt's offscreen platform. Both run in an empty folder
// and in a folder of 20,000 files, since a program that scans its working
// folder at start-up pays for what the folder holds. The first run of
// formwren is its first-run setup (the desktop association) and is not
// counted; the runs timed alternate between the two programs.
//
//   bench_startup [RUNS=20]
//
// Everything runs in a private home folder; at the end it reports whether
// Qt's own settings file (QtProject.conf) was written there.

#include "ProcessRun.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Medians
{
    double formwren;
    double floor;
    double formwrenProcessor;
    double floorProcessor;
};

Medians timeIn(const fs::path &folder, const std::vector<std::string> &environment, int runs)
{
    const benchprocess::Launch formwren({FORMWREN_EXE, "autoexit"}, environment, folder.string());
    const benchprocess::Launch floor({FLOOR_WINDOW_EXE}, environment, folder.string());
    std::vector<double> formwrenTimes;
    std::vector<double> floorTimes;
    std::vector<double> formwrenProcessor;
    std::vector<double> floorProcessor;
    for (int i = 0; i < runs; ++i) {
        const benchprocess::Run a = benchprocess::run(formwren);
        const benchprocess::Run b = benchprocess::run(floor);
        if (a.exitStatus != 0 || b.exitStatus != 0) {
            std::fprintf(stderr, "bench_startup: a run failed (formwren %d, floor %d)\n", a.exitStatus, b.exitStatus);
            std::exit(1);
        }
        formwrenTimes.push_back(a.milliseconds);
        floorTimes.push_back(b.milliseconds);
        formwrenProcessor.push_back(a.processorMilliseconds);
        floorProcessor.push_back(b.processorMilliseconds);
    }
    return {benchprocess::median(formwrenTimes), benchprocess::median(floorTimes),
            benchprocess::median(formwrenProcessor), benchprocess::median(floorProcessor)};
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    char folderTemplate[] = "/tmp/bench_startup.XXXXXX";
    if (!mkdtemp(folderTemplate)) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path root = folderTemplate;
    const fs::path home = root / "home";
    const fs::path empty = root / "empty";
    const fs::path crowded = root / "crowded";
    for (const fs::path &folder : {home / ".config", home / ".local/share", home / "run", empty, crowded})
        fs::create_directories(folder);
    fs::permissions(home / "run", fs::perms::owner_all, fs::perm_options::replace);
    for (int i = 0; i < 20000; ++i)
        std::ofstream(crowded / ("file" + std::to_string(i) + ".txt")) << "x";

    const std::vector<std::string> environment{
        "HOME=" + home.string(),
        "XDG_CONFIG_HOME=" + (home / ".config").string(),
        "XDG_DATA_HOME=" + (home / ".local/share").string(),
        "XDG_RUNTIME_DIR=" + (home / "run").string(),
        "FORMWREN_REGISTRY_DIR=" + (home / "registry").string(),
        "QT_QPA_PLATFORM=offscreen",
    };
    // The first run does the first-run setup.
    benchprocess::run(benchprocess::Launch({FORMWREN_EXE, "autoexit"}, environment, empty.string()));

    std::printf("start-up, process start to exit, median of %d runs (ms): wall-clock, then processor time\n", runs);
    std::printf("%-16s %10s %10s %8s %14s %10s %8s\n", "working folder", "formwren", "floor", "ratio", "formwren cpu",
                "floor cpu", "ratio");
    for (const auto &[name, folder] : {std::pair{"empty", empty}, std::pair{"20,000 files", crowded}}) {
        const Medians m = timeIn(folder, environment, runs);
        std::printf("%-16s %10.1f %10.1f %8.2f %14.1f %10.1f %8.2f\n", name, m.formwren, m.floor, m.formwren / m.floor,
                    m.formwrenProcessor, m.floorProcessor, m.formwrenProcessor / m.floorProcessor);
    }
    const bool qtSettings = fs::exists(home / ".config/QtProject.conf");
    std::printf("QtProject.conf written: %s\n", qtSettings ? "yes" : "no");
    fs::remove_all(root);
    return 0;
}
