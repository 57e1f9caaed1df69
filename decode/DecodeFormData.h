#pragma once

// Decodes mailed web-form data ("application/x-www-form-urlencoded" as a mail
// program saves it) into readable text, one field per line.
//
// The rules, applied in one left-to-right pass:
//   - "%" followed by two hexadecimal digits (either case) becomes that byte;
//   - any other "%" stays a plain "%" and the characters after it are decoded
//     as usual;
//   - "&" becomes a line break (CR LF);
//   - "+" becomes a blank;
//   - every other byte, including CR, LF and bytes 128-255, is copied.
// A byte produced by an escape is never looked at again, so "%26" gives a
// plain "&" and no line break.
//
// The decoder works on bytes only: it neither splits fields nor validates
// them, and it leaves the choice of character set to whoever shows the text.
// It never fails; every input has an output. The output may be longer than
// the input (each "&" grows to two bytes), at most twice as long.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

std::string DecodeFormData(std::string_view text);

namespace formdata {

// The largest output DecodeFormData can produce for an input of `inputSize`
// bytes.
constexpr std::size_t maxDecodedSize(std::size_t inputSize) { return 2 * inputSize; }

// Decodes `text` into `out`, which must have room for maxDecodedSize(text.size())
// bytes, and returns the number of bytes written. This is the allocation-free
// core that DecodeFormData wraps.
std::size_t decodeInto(std::string_view text, char *out);

// The plain one-byte-at-a-time decoder. It runs on every processor; every
// faster path must give exactly the same bytes.
std::size_t decodeIntoScalar(std::string_view text, char *out);

// Decodes `text` as the viewer shows it: every line break of the file (CR,
// LF or CR LF) made CR LF first, then decoded, in one pass. It gives the same
// bytes as normalizeLineBreaksInto (DecodeStream.h) followed by decodeInto,
// and takes and updates `afterCarriageReturn` as that does. `out` needs room
// for maxDecodedSize(text.size()) bytes.
std::size_t decodeLinesIntoScalar(std::string_view text, char *out, bool &afterCarriageReturn);

// One way of decoding, with the same contract as decodeInto, and, for the
// paths that have it, decodeLinesIntoScalar's.
struct DecodePath
{
    std::string_view name;
    std::size_t (*decode)(std::string_view text, char *out) = nullptr;
    // Null for a path that decodes text whose line breaks are made already.
    std::size_t (*decodeLines)(std::string_view text, char *out, bool &afterCarriageReturn) = nullptr;
};

// Every decoding path this processor can run: the plain one ("scalar")
// first, then the vector paths this build has and the processor supports,
// slowest first. decodeInto uses the last one. Tests and fuzzers run them all.
std::span<const DecodePath> availablePaths();

} // namespace formdata
