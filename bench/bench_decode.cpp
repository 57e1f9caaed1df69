// Measures the form-data decoder against memcpy of the same bytes and
// against libcurl's unescaper (which only handles "%"), on a small form, a
// large body of form data and a large body of plain text.
//
// Inputs:
//   form_1KB    one kilobyte of form data
//   form_64MB   64 MB of form data: fields "name=value" joined by "&", words
//               joined by "+", and about 5 % of the value characters written
//               as "%XX" escapes (both cases of hexadecimal digits)
//   plain_64MB  64 MB of printable ASCII with nothing to decode
//
// Benchmarks, each reporting bytes of input per second:
//   DecodeFormData/INPUT       the library call, which allocates its result
//   decodeInto/PATH/INPUT      one decoding path into a reused buffer
//   memcpy/INPUT               copying the input into a reused buffer
//   string_copy/INPUT          copying the input into a new std::string
//   curl_easy_unescape/INPUT   libcurl's unescaper, which allocates

#include "DecodeFormData.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kLarge = std::size_t{64} << 20;

std::string makeFormData(std::size_t size, std::uint32_t seed)
{
    std::mt19937 random(seed);
    const auto below = [&random](unsigned bound) { return static_cast<unsigned>(random() % bound); };
    const auto letter = [&]() { return static_cast<char>('a' + below(26)); };
    static constexpr char kHex[] = "0123456789ABCDEF0123456789abcdef";
    std::string out;
    out.reserve(size + 64);
    while (out.size() < size) {
        if (!out.empty())
            out += '&';
        for (unsigned n = 3 + below(8); n > 0; --n)
            out += letter();
        out += '=';
        for (unsigned words = 1 + below(6); words > 0; --words) {
            for (unsigned n = 2 + below(8); n > 0; --n) {
                if (below(100) < 5) {
                    const unsigned byte = 0x80 + below(0x80);
                    const unsigned upper = below(2) * 16;
                    out += '%';
                    out += kHex[upper + byte / 16];
                    out += kHex[upper + byte % 16];
                } else {
                    out += letter();
                }
            }
            if (words > 1)
                out += '+';
        }
    }
    out.resize(size);
    return out;
}

std::string makePlainText(std::size_t size, std::uint32_t seed)
{
    std::mt19937 random(seed);
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,;:=-_()";
    std::string out(size, ' ');
    for (char &c : out)
        c = kChars[random() % (sizeof kChars - 1)];
    return out;
}

const std::string &input(const std::string &name)
{
    static std::map<std::string, std::string> inputs;
    auto found = inputs.find(name);
    if (found == inputs.end()) {
        std::string text = name == "form_1KB" ? makeFormData(1024, 1)
            : name == "form_64MB"             ? makeFormData(kLarge, 2)
                                              : makePlainText(kLarge, 3);
        found = inputs.emplace(name, std::move(text)).first;
    }
    return found->second;
}

void countBytes(benchmark::State &state, const std::string &text)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void decodeFormData(benchmark::State &state, const std::string &name)
{
    const std::string &text = input(name);
    for (auto _ : state) {
        std::string decoded = DecodeFormData(text);
        benchmark::DoNotOptimize(decoded.data());
    }
    countBytes(state, text);
}

void decodeInto(benchmark::State &state, const std::string &name, const formdata::DecodePath &path)
{
    const std::string &text = input(name);
    std::vector<char> out(formdata::maxDecodedSize(text.size()));
    std::size_t written = path.decode(text, out.data());
    for (auto _ : state) {
        written = path.decode(text, out.data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    countBytes(state, text);
    state.counters["output_ratio"] = static_cast<double>(written) / static_cast<double>(text.size());
}

void copyBytes(benchmark::State &state, const std::string &name)
{
    const std::string &text = input(name);
    std::vector<char> out(text.size());
    std::memcpy(out.data(), text.data(), text.size());
    for (auto _ : state) {
        std::memcpy(out.data(), text.data(), text.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    countBytes(state, text);
}

void copyString(benchmark::State &state, const std::string &name)
{
    const std::string &text = input(name);
    for (auto _ : state) {
        std::string copy = text;
        benchmark::DoNotOptimize(copy.data());
    }
    countBytes(state, text);
}

void curlUnescape(benchmark::State &state, const std::string &name)
{
    const std::string &text = input(name);
    CURL *curl = curl_easy_init();
    for (auto _ : state) {
        int length = 0;
        char *decoded = curl_easy_unescape(curl, text.data(), static_cast<int>(text.size()), &length);
        benchmark::DoNotOptimize(decoded);
        curl_free(decoded);
    }
    curl_easy_cleanup(curl);
    countBytes(state, text);
}

} // namespace

int main(int argc, char **argv)
{
    for (const std::string name : {"form_1KB", "form_64MB", "plain_64MB"}) {
        benchmark::RegisterBenchmark(("DecodeFormData/" + name).c_str(), decodeFormData, name);
        for (const formdata::DecodePath &path : formdata::availablePaths())
            benchmark::RegisterBenchmark(("decodeInto/" + std::string(path.name) + "/" + name).c_str(), decodeInto,
                                         name, path);
        benchmark::RegisterBenchmark(("memcpy/" + name).c_str(), copyBytes, name);
        benchmark::RegisterBenchmark(("string_copy/" + name).c_str(), copyString, name);
        benchmark::RegisterBenchmark(("curl_easy_unescape/" + name).c_str(), curlUnescape, name);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    curl_global_cleanup();
    return 0;
}
