#pragma once

// Splitting an mbox file into its mails, as the mail programs that keep
// them write them, without copying anything.
//
// Each mail follows an envelope line, "From SENDER DATE" (see
// parseEnvelopeLine). A line that starts with "From " separates two mails
// when it is a valid envelope line followed by a header block, whether or
// not an empty line comes before it: mboxo and mboxrd writers put one there,
// a desktop program's local folders often do not. A "From " line whose date
// cannot be read separates two mails only when it follows an empty line and
// a header block follows it, and that split is in doubt; so is the mail
// whose text keeps a valid envelope line that no header block follows, or a
// "From " line that one follows without an empty line before it. A mail whose
// Content-Length field (mboxcl, mboxcl2) ends its body exactly before the
// next envelope line (or an empty line and then one, or the end of the
// file) ends there, whatever "From " lines its body holds.
//
// mboxo and mboxrd writers put a ">" before every body line that starts with
// "From " (mboxrd also before one that starts with ">From ", ">>From ",
// ...); a reader takes one off again (see appendUnquoted). mboxcl2 writers
// do not: a mail that its Content-Length ends and whose body holds a bare
// "From " line is left as it stands.

#include <cstddef>
#include <cstdint>
#include "Phrase.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mail {

struct MboxMail
{
    // The mail's header block and body as they lie in the file, without the
    // envelope line before them and the empty line after them.
    std::string_view bytes;
    // Where the body starts in `bytes`; bytes.size() for a mail without one.
    std::size_t bodyStart = 0;
    // The value of the mail's first Date field as it stands; empty when it
    // has none.
    std::string_view dateField;
    // The moment of the mail's envelope line; nothing when its date cannot
    // be read.
    std::optional<std::int64_t> envelopeDate;
    // True when the body's quoted "From " lines are to be unquoted (see
    // above): false only for a mail that its Content-Length ends and whose
    // body holds a bare "From " line.
    bool quotedFromLines = true;
    // Why where the mail starts or ends is in doubt, in words; empty when it
    // is not. The mail is read as split all the same.
    phrase::Phrase doubt;
};

// Hands every mail of `bytes`, an mbox file (its first line is taken as an
// envelope line, whatever it holds), to `visit` in file order. Takes time in
// proportion to the file's size and allocates nothing but a doubt's words.
void splitMbox(std::string_view bytes, const std::function<void(MboxMail &&)> &visit);

// True when `body` has a line that starts with one or more ">" and "From ".
bool hasQuotedFromLine(std::string_view body);

// Appends `body` to `out` with one ">" taken off the start of every line
// that starts with one or more ">" and "From ", as mboxrd and mboxo writers
// quoted it.
void appendUnquoted(std::string_view body, std::string &out);

} // namespace mail
