#pragma once

// What the parts of Charset.h share, and nobody else: the table of the
// encodings and ICU's converters.

#include "Charset.h"

#include <unicode/ucnv.h>

#include <memory>
#include <span>

namespace charset::table {

struct Entry
{
    Info info;
    // ICU's name of the converter; null where the program has its own rules.
    const char *icu;
    bool multiByte;
};

inline constexpr std::size_t kEncodingCount = std::size_t(Encoding::Big5) + 1;

// Every encoding, in the order a menu lists them.
std::span<const Entry> entries();
const Entry &entryOf(Encoding encoding);

struct ConverterCloser
{
    void operator()(UConverter *converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// A converter that stops at anything it cannot convert, both ways, rather
// than putting in a substitute; null when ICU has none of that name.
Converter openStrict(const char *name);

// The one character that the `size` bytes at `bytes` are under `converter`,
// when ICU writes that character back as the same bytes; kNoCharacter
// otherwise.
char32_t decodeExactly(UConverter *converter, const char *bytes, int size);

} // namespace charset::table
