#include "TransferDecoding.h"

#include <array>

namespace mail {
namespace {

constexpr signed char kNotBase64 = -1;

constexpr std::array<signed char, 256> makeBase64Values()
{
    std::array<signed char, 256> values{};
    values.fill(kNotBase64);
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        values[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
    return values;
}

constexpr std::array<signed char, 256> kBase64Values = makeBase64Values();

bool isWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Joins the faults found, in the order they are listed.
phrase::Phrase describe(std::initializer_list<std::pair<bool, const char *>> faults)
{
    std::vector<phrase::Phrase> found;
    for (const auto &[seen, words] : faults) {
        if (seen)
            found.emplace_back("Mail", words);
    }
    return phrase::joined(found, "Mail", QT_TRANSLATE_NOOP("Mail", "%1, %2"));
}

} // namespace

Decoded decodeBase64Leniently(std::string_view encoded)
{
    Decoded result;
    // Written through a pointer into room for the most it can give: this
    // runs over whole attachments, where push_back's checks would cost.
    result.data.resize(encoded.size() / 4 * 3 + 3);
    char *out = result.data.data();
    unsigned bits = 0;
    int held = 0; // characters of the current group
    bool padded = false;
    bool paddingInside = false;
    bool foreign = false;
    bool lostCharacter = false;
    // Keeps the whole bytes of the current group and starts a new one.
    const auto endGroup = [&] {
        if (held == 1)
            lostCharacter = true;
        else if (held >= 2) {
            *out++ = static_cast<char>(bits >> (held * 6 - 8));
            if (held == 3)
                *out++ = static_cast<char>(bits >> 2);
        }
        bits = 0;
        held = 0;
    };
    for (const char c : encoded) {
        const signed char value = kBase64Values[static_cast<unsigned char>(c)];
        if (value != kNotBase64) {
            if (padded)
                paddingInside = true;
            padded = false;
            bits = (bits << 6) | static_cast<unsigned>(value);
            if (++held == 4) {
                *out++ = static_cast<char>(bits >> 16);
                *out++ = static_cast<char>(bits >> 8);
                *out++ = static_cast<char>(bits);
                bits = 0;
                held = 0;
            }
        } else if (c == '=') {
            padded = true;
            endGroup();
        } else if (!isWhiteSpace(c)) {
            foreign = true;
        }
    }
    const bool unpadded = held != 0;
    endGroup();
    result.data.resize(std::size_t(out - result.data.data()));
    result.fault = describe({{unpadded, QT_TRANSLATE_NOOP("Mail", "base64 without its padding at the end")},
                             {paddingInside, QT_TRANSLATE_NOOP("Mail", "base64 padding before the end")},
                             {foreign, QT_TRANSLATE_NOOP("Mail", "characters that are not base64")},
                             {lostCharacter, QT_TRANSLATE_NOOP("Mail", "a single base64 character left over")}});
    return result;
}

Decoded decodeQuotedPrintableLeniently(std::string_view encoded)
{
    Decoded result;
    result.data.reserve(encoded.size());
    bool stray = false;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c != '=') {
            result.data.push_back(c);
            continue;
        }
        if (i + 2 < encoded.size() && hexValue(encoded[i + 1]) >= 0 && hexValue(encoded[i + 2]) >= 0) {
            result.data.push_back(static_cast<char>(hexValue(encoded[i + 1]) * 16 + hexValue(encoded[i + 2])));
            i += 2;
            continue;
        }
        // A soft line break: "=", maybe blanks, then the end of the line or
        // of the text.
        std::size_t next = i + 1;
        while (next < encoded.size() && (encoded[next] == ' ' || encoded[next] == '\t'))
            ++next;
        if (next == encoded.size()) {
            i = next - 1;
            continue;
        }
        if (encoded[next] == '\n'
            || (encoded[next] == '\r' && next + 1 < encoded.size() && encoded[next + 1] == '\n')) {
            i = encoded[next] == '\r' ? next + 1 : next;
            continue;
        }
        // Kept as it is, as the common mail programs keep it: in form data
        // it is most likely the field's own "=" that the sender's encoder
        // left unescaped.
        stray = true;
        result.data.push_back(c);
    }
    result.fault = describe({{stray, QT_TRANSLATE_NOOP("Mail", "quoted-printable \"=\" that starts no escape")}});
    return result;
}

} // namespace mail
