// Fuzz target for the form-data decoder: every decoding path the processor
// has (also with line breaks made CR LF, where a path does that), and
// DecodeFormData itself, must give exactly the bytes of the test reference, never more than maxDecodedSize, and must
// stay inside the input and the output room (the sanitizers see both buffers at their exact size).
// The stream decoder of formwren-decode is fed the input across one of the
// tool's 256 KB block edges, in blocks of that size, so that escapes and
// line breaks of every kind meet the edge.

#include "DecodeFormData.h"
#include "DecodeReference.h"
#include "DecodeStream.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(std::string_view path, std::string_view what, std::size_t inputSize)
{
    std::fprintf(stderr, "decoder path %.*s %.*s on an input of %zu bytes\n", static_cast<int>(path.size()),
                 path.data(), static_cast<int>(what.size()), what.data(), inputSize);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::string expected = testsupport::referenceDecode(text);
    const std::size_t room = formdata::maxDecodedSize(size);
    if (expected.size() > room)
        fail("reference", "gave more than maxDecodedSize", size);

    for (const formdata::DecodePath &path : formdata::availablePaths()) {
        const auto out = std::make_unique_for_overwrite<char[]>(room);
        const std::size_t written = path.decode(text, out.get());
        if (written != expected.size())
            fail(path.name, "gave a different length", size);
        if (std::memcmp(out.get(), expected.data(), written) != 0)
            fail(path.name, "gave different bytes", size);
    }
    // Decoding with line breaks made CR LF must give what making them CR LF
    // first and decoding then gives, and the same end state.
    std::string normalized(2 * size, '\0');
    bool expectedAfterCarriageReturn = false;
    normalized.resize(formdata::normalizeLineBreaksInto(text, normalized.data(), expectedAfterCarriageReturn));
    const std::string expectedLines = testsupport::referenceDecode(normalized);
    for (const formdata::DecodePath &path : formdata::availablePaths()) {
        if (!path.decodeLines)
            continue;
        const auto out = std::make_unique_for_overwrite<char[]>(room);
        bool afterCarriageReturn = false;
        const std::size_t written = path.decodeLines(text, out.get(), afterCarriageReturn);
        if (written != expectedLines.size() || std::memcmp(out.get(), expectedLines.data(), written) != 0)
            fail(path.name, "gave different bytes for lines", size);
        if (afterCarriageReturn != expectedAfterCarriageReturn)
            fail(path.name, "ended in a different line-break state", size);
    }
    if (DecodeFormData(text) != expected)
        fail("DecodeFormData", "gave different bytes", size);

    // The input again, twice, placed so that the first of the tool's block
    // edges falls inside it (where, follows from its length); before it,
    // plain bytes. The stream's result must be what decoding the whole
    // text at once gives: the decoder itself was checked above.
    if (size == 0)
        return 0;
    const std::size_t edgeInInput = size / 2 + 1;
    std::string blocks(formdata::kToolBlockSize - std::min(edgeInInput, formdata::kToolBlockSize), 'x');
    blocks.append(text);
    blocks.append(text);
    std::string whole(2 * blocks.size(), '\0');
    bool ignored = false;
    whole.resize(formdata::normalizeLineBreaksInto(blocks, whole.data(), ignored));
    const std::string expectedStream = DecodeFormData(whole);
    formdata::StreamDecoder stream;
    const auto out = std::make_unique_for_overwrite<char[]>(
        formdata::StreamDecoder::maxOutputSize(formdata::kToolBlockSize));
    std::string streamed;
    for (std::size_t at = 0; at < blocks.size(); at += formdata::kToolBlockSize) {
        const std::string_view piece = std::string_view(blocks).substr(at, formdata::kToolBlockSize);
        streamed.append(out.get(), stream.decodeInto(piece, out.get()));
    }
    streamed.append(out.get(), stream.finishInto(out.get()));
    if (streamed != expectedStream)
        fail("StreamDecoder", "gave different bytes across the tool's block edges", size);
    return 0;
}
