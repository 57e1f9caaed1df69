#pragma once

// Declarations shared by the x86-64 decoder files. The SSSE3 and AVX2 code
// each live in a file of their own because only that file is compiled for
// that instruction set; each is called only after the processor has been
// checked. Nothing here uses the standard
// library, so the AVX2 file defines no inline function that the linker could
// share with code meant for older processors.

#include <cstddef>

namespace formdata::detail {

// How far a vector loop got: it stops short of the end of the input and
// leaves the rest to the scalar decoder.
struct BlockProgress
{
    std::size_t read;
    std::size_t written;
};

BlockProgress decodeBlocksSsse3(const char *in, std::size_t size, char *out);
BlockProgress decodeBlocksAvx2(const char *in, std::size_t size, char *out);
BlockProgress decodeBlocksAvx512(const char *in, std::size_t size, char *out);
// The same with the text's line breaks made CR LF on the way (see
// formdata::decodeLinesIntoScalar).
BlockProgress decodeLineBlocksAvx512(const char *in, std::size_t size, char *out, bool &afterCarriageReturn);

} // namespace formdata::detail
