/*
 * Reads the header of a mail from its raw bytes. One function judges whether a text begins with a
 * header block; the other takes the date, the content length and the start of the body from it.
 * Both go line by line with lineEnd and afterLineBreak, which accept CR, LF and CR LF alike, and
 * both split field lines with fieldLine. The first refuses a text over a complete line that fits
 * no field, while the second stops at such a line and keeps what it has found.
 */
#include "HeaderBlock.h"

#include "AsciiCase.h"

#include <array>

namespace mail {
namespace {

// Bounds the work on a large text; a longer header is judged by the part that fits.
constexpr std::size_t kHeadLookedAt = 64 * 1024;

// The fields that every mail program writes at least one of.
constexpr std::array<std::string_view, 14> kMailFields = {
    "from",         "date",     "subject",     "to",           "cc",     "message-id", "mime-version",
    "content-type", "received", "return-path", "delivered-to", "sender", "reply-to",   "x-mailer",
};

bool isFieldNameByte(unsigned char c) { return c >= 33 && c <= 126 && c != ':'; }

bool isMailField(std::string_view name)
{
    for (const std::string_view field : kMailFields) {
        if (equalsIgnoringCase(name, field))
            return true;
    }
    return false;
}

// The length of the field name that `line` starts with, when the line is a
// field line ("Name: value", blanks allowed before the colon), and where its
// value starts; false for any other line.
bool fieldLine(std::string_view line, std::size_t &nameEnd, std::size_t &valueStart)
{
    nameEnd = 0;
    while (nameEnd < line.size() && isFieldNameByte(static_cast<unsigned char>(line[nameEnd])))
        ++nameEnd;
    std::size_t colon = nameEnd;
    while (colon < line.size() && (line[colon] == ' ' || line[colon] == '\t'))
        ++colon;
    if (nameEnd == 0 || colon == line.size() || line[colon] != ':')
        return false;
    // In "Date : Mon" the name ends at 4 and the value starts at 6, right after the colon, so its
    // leading blank still belongs to it.
    valueStart = colon + 1;
    return true;
}

std::optional<std::uint64_t> numberIn(std::string_view value)
{
    std::size_t at = 0;
    while (at < value.size() && (value[at] == ' ' || value[at] == '\t'))
        ++at;
    const std::size_t first = at;
    std::uint64_t number = 0;
    for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at) {
        // Takes at most 18 digits, leading zeros included, so that the multiplication below cannot
        // overflow 64 bits; one digit more gives no number instead of a wrapped one.
        if (at - first >= 18)
            return std::nullopt;
        number = number * 10 + std::uint64_t(value[at] - '0');
    }
    if (at == first)
        return std::nullopt;
    while (at < value.size() && (value[at] == ' ' || value[at] == '\t'))
        ++at;
    // Anything left after the digits and blanks, as in "12 bytes", makes the whole value no
    // number.
    if (at != value.size())
        return std::nullopt;
    return number;
}

} // namespace

// Gives the size of `bytes` when no line break follows, which callers compare against to tell a
// line cut off by the end.
std::size_t lineEnd(std::string_view bytes, std::size_t at)
{
    const char *const begin = bytes.data();
    const char *const end = begin + bytes.size();
    for (const char *p = begin + at; p < end; ++p) {
        if (*p == '\n' || *p == '\r')
            return std::size_t(p - begin);
    }
    return bytes.size();
}

// CR LF counts as one break of two bytes; taken as two breaks, it would look like an empty line
// and end the header after its first field.
std::size_t afterLineBreak(std::string_view bytes, std::size_t end)
{
    if (end >= bytes.size())
        return bytes.size();
    return end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
}

// The length of the break that ends just before `at`: 2 for CR LF, 1 for a lone CR or LF, 0 for
// none. `at` may be the size of `bytes` but not more.
std::size_t lineBreakBefore(std::string_view bytes, std::size_t at)
{
    if (at >= 2 && bytes[at - 2] == '\r' && bytes[at - 1] == '\n')
        return 2;
    return at >= 1 && (bytes[at - 1] == '\n' || bytes[at - 1] == '\r') ? 1 : 0;
}

bool startsWithHeaderBlock(std::string_view text)
{
    text = text.substr(0, kHeadLookedAt);
    bool first = true;
    bool mailField = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t eol = lineEnd(text, pos);
        const bool complete = eol < text.size();
        const std::string_view line = text.substr(pos, eol - pos);
        if (line.empty())
            break; // the empty line that ends the header block
        if (line[0] == ' ' || line[0] == '\t') {
            // A continuation line needs a field above it to continue.
            if (first)
                return false;
        } else {
            std::size_t nameEnd = 0;
            std::size_t valueStart = 0;
            const bool isField = fieldLine(line, nameEnd, valueStart);
            // Only the line cut off by the end of what is looked at may be
            // incomplete.
            if (!isField && (complete || first))
                return false;
            if (isField)
                mailField = mailField || isMailField(line.substr(0, nameEnd));
        }
        first = false;
        if (!complete)
            break;
        pos = afterLineBreak(text, eol);
    }
    return !first && mailField;
}

HeaderFacts readHeaderFacts(std::string_view mail)
{
    HeaderFacts facts;
    // The field being read, to take in its continuation lines.
    enum { Other, Date } current = Other;
    std::size_t dateStart = 0;
    std::size_t dateEnd = 0;
    bool dateSeen = false;
    bool lengthSeen = false;
    for (std::size_t pos = 0; pos < mail.size();) {
        const std::size_t eol = lineEnd(mail, pos);
        const std::string_view line = mail.substr(pos, eol - pos);
        if (line.empty()) {
            // Set only at an empty line; a header that ends in another way leaves bodyStart at its
            // initial value.
            facts.bodyStart = afterLineBreak(mail, eol);
            break;
        }
        if (line[0] == ' ' || line[0] == '\t') {
            // Stretches the date over the folded line, so the span taken at the end includes the
            // line break between them.
            if (current == Date)
                dateEnd = eol;
        } else {
            std::size_t nameEnd = 0;
            std::size_t valueStart = 0;
            if (!fieldLine(line, nameEnd, valueStart))
                break;
            const std::string_view name = line.substr(0, nameEnd);
            // Reset for each new field, or the continuation lines of a later field would be added
            // to the date.
            current = Other;
            if (!dateSeen && equalsIgnoringCase(name, "date")) {
                dateSeen = true;
                current = Date;
                // valueStart counts from the start of the line, while the date is cut from the
                // whole mail.
                dateStart = pos + valueStart;
                dateEnd = eol;
            } else if (!lengthSeen && equalsIgnoringCase(name, "content-length")) {
                // Noted before the value is read, so the first Content-Length decides even when it
                // holds no number.
                lengthSeen = true;
                facts.contentLength = numberIn(line.substr(valueStart));
            }
        }
        pos = afterLineBreak(mail, eol);
    }
    if (dateSeen)
        facts.date = mail.substr(dateStart, dateEnd - dateStart);
    return facts;
}

} // namespace mail
