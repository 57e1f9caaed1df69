#include "MailLimits.h"

#include "DecodeStream.h"

#include <cstring>

namespace mail {

std::string groupedNumber(std::size_t number)
{
    std::string digits = std::to_string(number);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, 1, ',');
    return digits;
}

std::string sizeOverLimit(std::size_t size)
{
    if (size <= kMaxMailBytes)
        return {};
    return "it is larger than " + groupedNumber(kMaxMailBytes >> 20) + " MiB, the limit for a mail file";
}

void checkLimits(std::string_view bytes, Content content)
{
    const bool mbox = content == Content::Mbox;
    int message = 1;
    std::size_t headerLines = 0;
    std::size_t parts = 1;
    bool inHeaders = true;
    bool afterEmptyLine = false;
    const auto over = [&](std::string_view what, std::size_t limit) {
        const std::string which = mbox ? "message " + std::to_string(message) : std::string("the mail");
        throw MailError(which + " has more " + std::string(what) + " than the limit of " + groupedNumber(limit));
    };
    std::size_t pos = 0;
    // An mbox's first line is its first message's "From " line.
    if (mbox) {
        const std::size_t eol = bytes.find('\n');
        pos = eol == std::string_view::npos ? bytes.size() : eol + 1;
    }
    while (pos < bytes.size()) {
        const char *start = bytes.data() + pos;
        const void *found = std::memchr(start, '\n', bytes.size() - pos);
        const std::size_t end = found ? std::size_t(static_cast<const char *>(found) - bytes.data()) : bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (mbox && afterEmptyLine && line.starts_with("From ")) {
            ++message;
            headerLines = 0;
            parts = 1;
            inHeaders = true;
            afterEmptyLine = false;
            continue;
        }
        afterEmptyLine = line.empty();
        if (line.empty()) {
            inHeaders = false;
            continue;
        }
        if (line.starts_with("--")) {
            if (++parts > kMaxParts)
                over("parts", kMaxParts);
            inHeaders = true;
            continue;
        }
        if (inHeaders && ++headerLines > kMaxHeaderLines)
            over("header lines", kMaxHeaderLines);
    }
}

bool hasOnlyCrLf(std::string_view bytes)
{
    // Every LF must follow a CR and every CR come before an LF; memchr finds
    // each quickly in a file of long lines.
    const char *const begin = bytes.data();
    const char *const end = begin + bytes.size();
    for (const char *at = begin; at < end;) {
        const auto *lf = static_cast<const char *>(std::memchr(at, '\n', std::size_t(end - at)));
        const char *const lineEnd = lf ? lf : end;
        const auto *cr = static_cast<const char *>(std::memchr(at, '\r', std::size_t(lineEnd - at)));
        if (lf) {
            if (lf == begin || lf[-1] != '\r' || (cr && cr != lf - 1))
                return false;
        } else if (cr) {
            return false;
        }
        at = lineEnd + 1;
    }
    return true;
}

std::string withCrLf(std::string_view bytes)
{
    // The decoder's own rule, a piece at a time, so the text needs no room
    // beyond what it holds.
    constexpr std::size_t kPiece = 64 * 1024;
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 32);
    std::string piece(2 * kPiece, '\0');
    bool afterCarriageReturn = false;
    for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
        const std::size_t size = formdata::normalizeLineBreaksInto(bytes.substr(at, kPiece), piece.data(),
                                                                   afterCarriageReturn);
        text.append(piece.data(), size);
    }
    return text;
}

} // namespace mail
