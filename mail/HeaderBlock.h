#pragma once

// Lines and header blocks of mails as they lie in a file, read without
// parsing the mail and without copying it. A line ends at CR LF, a lone LF or
// a lone CR, as everywhere the viewer reads.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mail {

// Where the line that holds `at` ends: the first CR or LF from `at` on, or
// the end of `bytes`.
std::size_t lineEnd(std::string_view bytes, std::size_t at);

// Where the next line starts after a line that ends at `end` (see lineEnd).
std::size_t afterLineBreak(std::string_view bytes, std::size_t end);

// The length of the line break that ends right before `at`; 0 for none.
std::size_t lineBreakBefore(std::string_view bytes, std::size_t at);

// True when `at` is the start of a line of `bytes`.
inline bool isLineStart(std::string_view bytes, std::size_t at)
{
    return at == 0 || bytes[at - 1] == '\n' || bytes[at - 1] == '\r';
}

// True when `text` starts with a header block: field lines ("Name: value")
// and folded continuations, up to an empty line, the end of the text or the
// end of the first 64 KiB, with at least one field that mails have (From,
// Date, Subject, To, Message-ID, MIME-Version, Content-Type, Received, ...).
bool startsWithHeaderBlock(std::string_view text);

// What the header block at the start of `mail` says about where the mail
// lies: the fields read without GMime.
struct HeaderFacts
{
    // Where the body starts, after the empty line that ends the header
    // block; nothing when no empty line ends it (a mail of headers only, or
    // a line that is no field).
    std::optional<std::size_t> bodyStart;
    // The first Date field's value as it stands, folding included.
    std::string_view date;
    // The first Content-Length field's number; nothing when there is none
    // or it is no number.
    std::optional<std::uint64_t> contentLength;
};

HeaderFacts readHeaderFacts(std::string_view mail);

} // namespace mail
