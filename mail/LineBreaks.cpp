#include "LineBreaks.h"

#include "DecodeStream.h"

#include <cstring>

namespace mail {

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

void appendWithCrLf(std::string_view bytes, std::string &text)
{
    // The decoder's own rule, a piece at a time, so the text needs little
    // room beyond what it holds.
    constexpr std::size_t kPiece = 64 * 1024;
    bool afterCarriageReturn = false;
    for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
        const std::string_view piece = bytes.substr(at, kPiece);
        const std::size_t held = text.size();
        text.resize(held + 2 * piece.size());
        text.resize(held + formdata::normalizeLineBreaksInto(piece, text.data() + held, afterCarriageReturn));
    }
}

std::string withCrLf(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 32);
    appendWithCrLf(bytes, text);
    return text;
}

bool hasLoneCr(std::string_view bytes)
{
    for (std::size_t at = bytes.find('\r'); at != std::string_view::npos; at = bytes.find('\r', at + 1)) {
        if (at + 1 == bytes.size() || bytes[at + 1] != '\n')
            return true;
    }
    return false;
}

} // namespace mail
