#pragma once

// Decodes form data that arrives in pieces, such as a file read block by
// block or a pipe, with the same result as loading the whole input into the
// viewer and decoding it there, and with memory that does not grow with the
// input.
//
// The viewer loads a file as a text box does, turning every line break of
// the file (CR, LF or CR LF) into CR LF, and only then decodes the text. So
// the stream does the same two steps, each carrying over what a piece
// boundary cut in two: a CR at the end of one piece whose LF starts the next,
// and an escape ("%" or "%" and one hexadecimal digit) whose digits are still
// to come. Where the bytes go is left to the caller.

#include "DecodeFormData.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace formdata {

// Turns every line break of `piece` into CR LF and writes the result to
// `out`, which must have room for 2 * piece.size() bytes; returns the
// number of bytes written. `afterCarriageReturn` says whether the byte just
// before `piece` was a CR (whose CR LF has been written already, so an LF
// right after it is dropped); it is updated for the next piece. Start with
// false.
std::size_t normalizeLineBreaksInto(std::string_view piece, char *out, bool &afterCarriageReturn);

// The size of the blocks formwren-decode reads its input in; the fuzzer
// feeds the stream blocks of this size too, so that it meets the same edges.
inline constexpr std::size_t kToolBlockSize = 256 * 1024;

class StreamDecoder
{
public:
    // Decodes with `path`: in one pass where the path can make line breaks
    // CR LF itself, else by making them CR LF first. The fastest path by
    // default; tests give each path in turn.
    explicit StreamDecoder(const DecodePath &path = availablePaths().back());

    // Room that decodeInto() and finishInto() may need in `out` for a piece
    // of `pieceSize` bytes.
    static constexpr std::size_t maxOutputSize(std::size_t pieceSize)
    {
        return maxDecodedSize(2 * pieceSize + kMaxCarried);
    }

    // Decodes `piece`, the next bytes of the input, into `out` and returns
    // the number of bytes written. An escape that `piece` leaves unfinished
    // is held back until the next piece or finishInto().
    std::size_t decodeInto(std::string_view piece, char *out);

    // Ends the input: decodes what was held back ("%" or "%" and a digit at
    // the very end stay as they are) and returns the number of bytes written.
    // The decoder may then start a new input.
    std::size_t finishInto(char *out);

private:
    static constexpr std::size_t kMaxCarried = 2;

    // Decodes `text` but for an unfinished escape at its end, which it keeps
    // at the start of m_work for the next piece.
    template <class Decode>
    std::size_t decodeHoldingBack(std::string_view text, char *out, Decode decode);

    DecodePath m_path;
    // Starts with room for the bytes held back, so that they never move it.
    std::vector<char> m_work;
    std::size_t m_carried = 0;
    bool m_afterCarriageReturn = false;
};

} // namespace formdata
