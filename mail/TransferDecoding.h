#pragma once

// Lenient decoders for the two transfer encodings that form attachments are
// sent in. A sender's mistakes (base64 without its padding, padding in the
// middle, stray characters; a quoted-printable "=" that starts no escape)
// would make a strict decoder stop short and hand back a cut form. These
// decode everything that can be decoded, as the common mail programs do, and
// say what was wrong, so that the caller can tell the user instead of
// showing a cut value as if it were whole.

#include "Phrase.h"

#include <string>
#include <string_view>

namespace mail {

struct Decoded
{
    std::string data;
    // What was wrong with the encoded text, in words for the user; empty
    // when it was sound.
    phrase::Phrase fault;
};

// Base64 (RFC 2045): characters outside the alphabet (line breaks, blanks,
// anything else) are skipped; "=" ends the group it stands in, whose whole
// bytes are kept, and decoding goes on after it; a group left incomplete at
// the end gives the bytes it holds whole. Faults: padding missing at the
// end, padding before the end, characters outside the alphabet other than
// white space, and a single character left over.
Decoded decodeBase64Leniently(std::string_view encoded);

// Quoted-printable (RFC 2045): "=" and two hexadecimal digits (either case)
// is the byte they name; "=" at the end of a line, after optional blanks, is
// a soft line break. Any other "=" is kept as it is, and is a fault: in form
// data it is most likely a field's own "=" that was not escaped.
Decoded decodeQuotedPrintableLeniently(std::string_view encoded);

} // namespace mail
