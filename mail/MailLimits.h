#pragma once

// What a mail file may hold before it is refused, so that the memory and
// time spent on it follow the form data it carries rather than what its
// sender chose. GMime keeps an object for every header line and every part
// of the message it reads, so a message of millions of header lines or
// parts costs gigabytes however little form data it holds; a file of
// gigabytes costs its size several times over. These limits are checked by
// one quick pass over the bytes before GMime is even loaded.
//
// The limits are far above what any mail program writes (a mail has tens of
// header lines and a handful of parts) and keep GMime's share of a read
// under about 200 MB and a few seconds: it costs about 650 bytes per header
// line and 4 KB per part.

#include <cstddef>
#include <string>
#include <string_view>

#include "LineBreaks.h"
#include "MailReader.h"
#include "Phrase.h"

namespace mail {

// The largest mail or mbox file read, in bytes.
inline constexpr std::size_t kMaxMailBytes = std::size_t(256) << 20;
// The most header lines (the fields of the message and of all its parts,
// continuation lines included) that one message may have.
inline constexpr std::size_t kMaxHeaderLines = 100'000;
// The most MIME parts that one message may have.
inline constexpr std::size_t kMaxParts = 25'000;

// `number` with its thousands grouped by commas, as the limits are shown.
std::string groupedNumber(std::size_t number);

// Why a file of `size` bytes is too large to be read as a mail; empty when
// it is not.
phrase::Phrase sizeOverLimit(std::size_t size);

// What of `message` (one mail, without an mbox's "From " line) is over a
// limit, as "more parts than the limit of 25,000"; empty when nothing is.
// Counted generously, in one pass and without parsing: every line from the
// message's start or from a line beginning with "--" (which may be a
// boundary) up to the next empty line is a header line, and every line
// beginning with "--" starts a part.
phrase::Phrase overLimits(std::string_view message);

} // namespace mail
