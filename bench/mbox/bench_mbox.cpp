// Splitting an mbox and reading its mails, at 10,000, 30,000 and 100,000
// form mails, in the shapes mail programs write: a local folder without
// empty lines ("From - DATE"), mboxrd with quoted "From " lines in every
// body, and mboxcl2 with Content-Length and an unquoted envelope line in
// every body. The split alone shows whether the cost per mail stays the
// same as the file grows; its counters give the mails per second (of
// processor time) and the allocations per mail. The whole read (GMime included) is timed at 10,000.
//
//   build-bench/bench/bench_mbox [--benchmark_filter=split]

#include "MailReader.h"
#include "MboxSplit.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <string>

// Every allocation of the process, counted by CountAllocations.cpp.
extern std::atomic<std::size_t> allocations;

namespace {

enum Shape { LocalFolder, Mboxrd, Mboxcl2 };

std::string formMail(int i, const std::string &extraBody)
{
    std::string body = "--b\nContent-Type: text/plain\n\nA form was submitted.\n" + extraBody
        + "--b\nContent-Type: application/x-www-form-urlencoded\n\nname=Ana+Lima&city=Porto&n=" + std::to_string(i)
        + "&comment=Hello+please+call+me+back+soon\n--b--\n";
    std::string header = "From: \"Web Form\" <form@example.org>\nSubject: Form submission " + std::to_string(i)
        + "\nDate: Tue, 15 Dec 2026 10:11:12 +0100\nMIME-Version: 1.0\n"
          "Content-Type: multipart/mixed; boundary=\"b\"\n";
    return header + "\n" + body;
}

std::string makeMbox(Shape shape, int count)
{
    std::string mbox;
    mbox.reserve(std::size_t(count) * 700);
    for (int i = 0; i < count; ++i) {
        switch (shape) {
        case LocalFolder:
            mbox += "From - Tue Dec 15 10:11:12 2026\nX-Mozilla-Status: 0001\nX-Mozilla-Status2: 00000000\n";
            mbox += formMail(i, ">From the desk of the web team\n");
            break;
        case Mboxrd:
            mbox += "From form@example.org Tue Dec 15 10:11:12 2026\n";
            mbox += formMail(i, ">From the desk of the web team\n>>From a quote\n") + "\n";
            break;
        case Mboxcl2: {
            const std::string mail = formMail(
                i, "\nFrom bob@example.org Mon Dec 14 09:00:00 2026\nFrom: bob@example.org\n\nearlier\n");
            const std::size_t blank = mail.find("\n\n") + 1;
            mbox += "From form@example.org Tue Dec 15 10:11:12 2026\n";
            mbox += mail.substr(0, blank) + "Content-Length: " + std::to_string(mail.size() - blank - 1) + "\n"
                + mail.substr(blank) + "\n";
            break;
        }
        }
    }
    return mbox;
}

void split(benchmark::State &state)
{
    const auto shape = Shape(state.range(0));
    const int count = int(state.range(1));
    const std::string mbox = makeMbox(shape, count);
    std::size_t mails = 0;
    std::size_t allocated = 0;
    for (auto _ : state) {
        mails = 0;
        const std::size_t before = allocations.load();
        mail::splitMbox(mbox, [&mails](mail::MboxMail &&mail) {
            benchmark::DoNotOptimize(mail.bytes.data());
            ++mails;
        });
        allocated = allocations.load() - before;
    }
    if (mails != std::size_t(count))
        state.SkipWithError("the mbox did not split into its mails");
    state.SetBytesProcessed(std::int64_t(state.iterations() * mbox.size()));
    state.SetItemsProcessed(std::int64_t(state.iterations()) * count);
    state.counters["allocs/mail"] = double(allocated) / double(count);
}

void read(benchmark::State &state)
{
    const std::string mbox = makeMbox(Shape(state.range(0)), int(state.range(1)));
    std::size_t forms = 0;
    for (auto _ : state) {
        forms = 0;
        mail::readMessages(mbox, mail::Content::Mbox,
                           [&forms](mail::Message &&message) { forms += message.attachments.size(); });
    }
    if (forms != std::size_t(state.range(1)))
        state.SkipWithError("a form was lost");
    state.SetBytesProcessed(std::int64_t(state.iterations() * mbox.size()));
    state.SetItemsProcessed(std::int64_t(state.iterations()) * state.range(1));
}

} // namespace

BENCHMARK(split)
    ->ArgsProduct({{LocalFolder, Mboxrd, Mboxcl2}, {10'000, 30'000, 100'000}})
    ->ArgNames({"shape", "mails"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(read)
    ->ArgsProduct({{LocalFolder, Mboxrd, Mboxcl2}, {10'000}})
    ->ArgNames({"shape", "mails"})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
