// formwren-decode: decodes mailed web-form data from files or standard input
// to standard output, byte for byte as the Formwren viewer shows it.

#include "DecodeFormData.h"
#include "Submissions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Turns the command line into a list of inputs and at most one table format, then takes one of two
// routes. With a format, the whole list goes to submissions::convertFiles, whose result becomes
// the exit status. Without one, each input is read whole into memory, decoded by DecodeFormData
// and written out in the order given, with nothing put between two inputs. An input that cannot be
// opened is reported and skipped, and the status 1 it sets is kept to the end; failed output ends
// the run at once.
constexpr std::string_view kUsage =
    "Usage: formwren-decode [FILE...]\n"
    "  or:  formwren-decode --csv|--json FILE...\n"
    "Decode mailed web-form data (such as Postdata.att) to readable text,\n"
    "one field per line, and write it to standard output.\n"
    "\n"
    "With no FILE, or when FILE is -, read standard input.\n"
    "\n"
    "  \"&\" becomes a line break (CR LF), \"+\" a blank, and \"%\" with two\n"
    "  hexadecimal digits the byte they name; everything else is copied.\n"
    "\n"
    "With --csv or --json, turn every submission in the FILEs (form\n"
    "attachments, mail messages and mbox files alike) into one table: CSV\n"
    "with the columns file, message, date, from, attachment and one per\n"
    "field name, or JSON Lines with one object per submission.\n"
    "\n"
    "  --csv          write the submissions as one CSV table\n"
    "  --json         write the submissions as JSON Lines\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "\n"
    "Exit status: 0 when every input was decoded, 1 when an input could not\n"
    "be read (the others are still decoded), 2 for a usage error.\n";

bool readAll(std::istream &in, std::string &data)
{
    std::ostringstream buffer;
    // For an empty input this sets the fail bit on buffer, not on in, so an empty file still
    // counts as read and gives empty data.
    buffer << in.rdbuf();
    data = std::move(buffer).str();
    return !in.bad();
}

bool writeAll(const std::string &bytes)
{
    // Items of size 1 make the result a byte count, so a short write shows; empty output compares
    // 0 with 0 and succeeds.
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> files;
    std::optional<submissions::Format> table;
    bool endOfOptions = false;
    // Arguments act in the order they come: "--help --bad" prints the help and returns 0, "--bad
    // --help" returns 2.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!endOfOptions && (arg == "-h" || arg == "--help")) {
            std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
            return 0;
        }
        if (!endOfOptions && (arg == "-V" || arg == "--version")) {
            std::printf("formwren-decode %s\n", FORMWREN_VERSION);
            return 0;
        }
        if (!endOfOptions && (arg == "--csv" || arg == "--json")) {
            const auto format = arg == "--csv" ? submissions::Format::Csv : submissions::Format::JsonLines;
            // Repeating the same format is accepted; only two different ones clash.
            if (table && *table != format) {
                std::fprintf(stderr, "formwren-decode: --csv and --json cannot be combined\nTry 'formwren-decode --help'.\n");
                return 2;
            }
            table = format;
            continue;
        }
        if (!endOfOptions && arg == "--") {
            endOfOptions = true;
            continue;
        }
        // The size test lets a lone "-" through as a name, which the loop below takes as standard
        // input, even after "--".
        if (!endOfOptions && arg.size() > 1 && arg[0] == '-') {
            std::fprintf(stderr, "formwren-decode: unknown option '%s'\nTry 'formwren-decode --help'.\n", argv[i]);
            return 2;
        }
        files.emplace_back(arg);
    }
    if (files.empty())
        files.emplace_back("-");
    if (table)
        return submissions::convertFiles(files, *table, stdout, stderr, "formwren-decode");

    int status = 0;
    for (const std::string &name : files) {
        std::string data;
        if (name == "-") {
            if (!readAll(std::cin, data)) {
                std::fprintf(stderr, "formwren-decode: standard input: read error\n");
                status = 1;
                continue;
            }
        } else {
            std::ifstream in(name, std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "formwren-decode: %s: %s\n", name.c_str(), std::strerror(errno));
                status = 1;
                continue;
            }
            // Cleared so that a value left by an earlier call is not printed as this file's
            // reason.
            errno = 0;
            if (!readAll(in, data)) {
                std::fprintf(stderr, "formwren-decode: %s: %s\n", name.c_str(),
                             errno ? std::strerror(errno) : "read error");
                status = 1;
                continue;
            }
        }
        if (!writeAll(DecodeFormData(data))) {
            std::fprintf(stderr, "formwren-decode: standard output: %s\n", std::strerror(errno));
            return 1;
        }
    }
    // Written bytes may still sit in the stdio buffer, so a full disk may show only here.
    if (std::fflush(stdout) != 0) {
        std::fprintf(stderr, "formwren-decode: standard output: %s\n", std::strerror(errno));
        return 1;
    }
    return status;
}
