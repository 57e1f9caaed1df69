#include "DecodeFormData.h"
#include "DecodePaths.h"

#include <array>
#include <cstdint>
#include <vector>

namespace formdata {
namespace {

constexpr std::array<std::int8_t, 256> makeHexTable()
{
    std::array<std::int8_t, 256> table{};
    for (auto &v : table)
        v = -1;
    for (int c = '0'; c <= '9'; ++c)
        table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c)
        table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'A' + 10);
    for (int c = 'a'; c <= 'f'; ++c)
        table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'a' + 10);
    return table;
}

constexpr auto kHexValue = makeHexTable();

inline int hexValue(char c) { return kHexValue[static_cast<unsigned char>(c)]; }

// The one-byte-at-a-time loop of both scalar decoders. With kLines, line
// breaks are made CR LF on the way: a CR, or an LF that follows no CR,
// becomes CR LF, and an LF after a CR is dropped, since that CR gave CR LF.
template <bool kLines>
std::size_t decodeScalar(std::string_view text, char *out, bool &afterCarriageReturn)
{
    const char *const start = out;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if constexpr (kLines) {
            const bool lineFeedAfterCarriageReturn = c == '\n' && afterCarriageReturn;
            afterCarriageReturn = c == '\r';
            if (lineFeedAfterCarriageReturn)
                continue;
            if (c == '\r' || c == '\n') {
                *out++ = '\r';
                *out++ = '\n';
                continue;
            }
        }
        if (c == '%') {
            // Only a full two-digit escape is decoded; a lone "%" is kept and
            // whatever follows it is decoded normally. A line break is never
            // a digit, so no escape reaches over one.
            const int hi = i + 1 < n ? hexValue(text[i + 1]) : -1;
            const int lo = i + 2 < n ? hexValue(text[i + 2]) : -1;
            if (hi >= 0 && lo >= 0) {
                *out++ = static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
            *out++ = '%';
        } else if (c == '&') {
            *out++ = '\r';
            *out++ = '\n';
        } else if (c == '+') {
            *out++ = ' ';
        } else {
            *out++ = c;
        }
    }
    return static_cast<std::size_t>(out - start);
}

} // namespace

std::size_t decodeIntoScalar(std::string_view text, char *out)
{
    bool unused = false;
    return decodeScalar<false>(text, out, unused);
}

std::size_t decodeLinesIntoScalar(std::string_view text, char *out, bool &afterCarriageReturn)
{
    return decodeScalar<true>(text, out, afterCarriageReturn);
}

} // namespace formdata

std::span<const formdata::DecodePath> formdata::availablePaths()
{
    static const std::vector<DecodePath> paths = [] {
        std::vector<DecodePath> all{{"scalar", &decodeIntoScalar, &decodeLinesIntoScalar}};
        for (const DecodePath &path : detail::processorPaths())
            all.push_back(path);
        return all;
    }();
    return paths;
}

std::size_t formdata::decodeInto(std::string_view text, char *out)
{
    static const auto fastest = availablePaths().back().decode;
    return fastest(text, out);
}

std::string DecodeFormData(std::string_view text)
{
    std::string result;
#if defined(__cpp_lib_string_resize_and_overwrite)
    result.resize_and_overwrite(formdata::maxDecodedSize(text.size()),
                                [text](char *out, std::size_t) { return formdata::decodeInto(text, out); });
#else
    result.resize(formdata::maxDecodedSize(text.size()));
    result.resize(formdata::decodeInto(text, result.data()));
#endif
    return result;
}
