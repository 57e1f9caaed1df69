// Measures how well the encoding of an undeclared text is decided: for every
// sample that tests/charset/make_samples.py writes (a paragraph and a short
// field per code page, encoded by Python's codecs), whether the text reads
// right for a user whose locale is English (Windows-1252) and for one whose
// locale is the text's own language, and through which step.
//
//   python3 tests/charset/make_samples.py samples.tsv
//   detector_table samples.tsv

#include "Charset.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string fromHex(const std::string &hex)
{
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(char(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

const char *reasonName(charset::Detector::Reason reason)
{
    switch (reason) {
    case charset::Detector::Reason::Ascii:
        return "ascii";
    case charset::Detector::Reason::Utf8:
        return "utf-8";
    case charset::Detector::Reason::ShortUtf8ReadAsLegacy:
        return "short utf-8 as locale";
    case charset::Detector::Reason::Guess:
        return "guess";
    case charset::Detector::Reason::Legacy:
        return "locale";
    case charset::Detector::Reason::Default:
        return "default";
    }
    return "";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: detector_table SAMPLES.tsv\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::string line;
    std::printf("%-13s %-6s %-9s | %-28s | %-28s\n", "encoding", "lang", "kind", "English user (1252)",
                "user of that language");
    while (std::getline(in, line)) {
        std::istringstream columns(line);
        std::string kind, label, language, bytesHex, textHex;
        std::getline(columns, kind, '\t');
        std::getline(columns, label, '\t');
        std::getline(columns, language, '\t');
        std::getline(columns, bytesHex, '\t');
        std::getline(columns, textHex, '\t');
        const std::string bytes = fromHex(bytesHex);
        const std::string text = fromHex(textHex);
        std::string cells[2];
        const charset::Encoding legacies[2] = {charset::Encoding::Windows1252,
                                               charset::legacyEncodingForLocale(language)};
        for (int i = 0; i < 2; ++i) {
            charset::Detector detector(legacies[i]);
            detector.feed(bytes);
            const charset::Encoding decided = detector.result();
            const bool right = charset::toUtf8(bytes, decided) == text;
            cells[i] = std::string(right ? "right" : "WRONG") + " " + std::string(charset::info(decided).name) + " ("
                + reasonName(detector.reason()) + ")";
        }
        std::printf("%-13s %-6s %-9s | %-28s | %-28s\n", label.c_str(), language.c_str(), kind.c_str(),
                    cells[0].c_str(), cells[1].c_str());
    }
    return 0;
}
