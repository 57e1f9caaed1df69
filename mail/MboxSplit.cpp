#include "MboxSplit.h"

#include "HeaderBlock.h"
#include "MailDate.h"

namespace mail {
namespace {

constexpr std::string_view kFrom = "From ";
constexpr std::size_t kNone = std::string_view::npos;

constexpr const char *kDoubtfulStart = QT_TRANSLATE_NOOP("Mail",
                                                         "it starts at a \"From \" line whose date cannot be read");
constexpr const char *kLengthTooLong = QT_TRANSLATE_NOOP(
    "Mail", "its Content-Length runs past the \"From \" line where the next mail is taken to start");
constexpr const char *kSeparatorKept = QT_TRANSLATE_NOOP(
    "Mail", "its text has a line like an envelope \"From \" line with no header after it, kept as text");
constexpr const char *kUndatedKept = QT_TRANSLATE_NOOP(
    "Mail", "its text has a \"From \" line whose date cannot be read with a header after it, kept as text");

// Adds `doubt`, one of the texts above, to the doubts of a mail, once. A
// mail has a doubt or two at most, and very few mails have one.
void addDoubt(phrase::Phrase &doubts, const char *doubt)
{
    if (doubts.empty()) {
        doubts = phrase::Phrase("Mail", doubt);
        return;
    }
    if (doubts.english().find(doubt) != std::string::npos)
        return;
    doubts = phrase::Phrase("Mail", QT_TRANSLATE_NOOP("Mail", "%1; %2"), {doubts, phrase::Phrase("Mail", doubt)});
}

// Where a "From " sequence stands at the start of a line of `text`, or
// after ">"s there: `at` is the "From ", `quotes` the number of ">".
struct FromLine
{
    std::size_t at = kNone;
    std::size_t quotes = 0;
};

// The next line of `text` from `from` on that starts with "From ", or with
// ">"s and "From ".
FromLine nextFromLine(std::string_view text, std::size_t from)
{
    for (std::size_t at = text.find(kFrom, from); at != kNone; at = text.find(kFrom, at + 1)) {
        // Each run of ">" comes before one "From " at most, so no ">" is
        // looked at twice.
        std::size_t start = at;
        while (start > 0 && text[start - 1] == '>')
            --start;
        if (isLineStart(text, start))
            return {at, at - start};
    }
    return {};
}

class Splitter
{
public:
    explicit Splitter(std::string_view bytes)
        : m_bytes(bytes)
    {}

    void run(const std::function<void(MboxMail &&)> &visit)
    {
        std::size_t envelope = 0;
        std::optional<std::int64_t> envelopeDate = dateOfLine(envelope);
        phrase::Phrase startDoubt;
        for (;;) {
            const std::size_t start = afterLineBreak(m_bytes, lineEnd(m_bytes, envelope));
            MboxMail mail;
            mail.envelopeDate = envelopeDate;
            mail.doubt = std::move(startDoubt);
            startDoubt = {};
            const HeaderFacts facts = readHeaderFacts(m_bytes.substr(start));
            mail.dateField = facts.date;
            const std::size_t bodyStart = facts.bodyStart ? start + *facts.bodyStart : m_bytes.size();

            std::size_t end = m_bytes.size();
            std::size_t next = kNone;
            Found found;
            bool byLength = false;
            if (facts.bodyStart && facts.contentLength && *facts.contentLength <= m_bytes.size() - bodyStart) {
                const std::size_t claimedEnd = bodyStart + std::size_t(*facts.contentLength);
                if (const std::optional<std::size_t> after = nextAfterLength(claimedEnd)) {
                    byLength = true;
                    end = claimedEnd;
                    next = *after;
                    if (next != kNone)
                        found = separatorAt(next, true);
                }
            }
            if (!byLength) {
                found = nextSeparator(start, mail.doubt);
                if (found.kind != Kind::None) {
                    next = found.at;
                    end = found.emptyBefore ? next - lineBreakBefore(m_bytes, next) : next;
                    if (found.kind == Kind::Doubtful)
                        startDoubt = phrase::Phrase("Mail", kDoubtfulStart);
                    if (facts.bodyStart && facts.contentLength && *facts.contentLength > next - bodyStart)
                        addDoubt(mail.doubt, kLengthTooLong);
                } else if (const std::size_t last = lineBreakBefore(m_bytes, end);
                           last > 0 && end - last > start && lineBreakBefore(m_bytes, end - last) > 0) {
                    // The last mail, less its closing empty line.
                    end -= last;
                }
            }
            mail.bytes = m_bytes.substr(start, end - start);
            mail.bodyStart = std::min(bodyStart, end) - start;
            mail.quotedFromLines = !byLength || !hasBareFromLine(mail.bytes.substr(mail.bodyStart));
            visit(std::move(mail));
            if (next == kNone)
                return;
            envelope = next;
            envelopeDate = found.date;
        }
    }

private:
    enum class Kind { None, Sure, Doubtful };
    struct Found
    {
        Kind kind = Kind::None;
        std::size_t at = kNone;
        bool emptyBefore = false;
        std::optional<std::int64_t> date;
    };

    std::optional<std::int64_t> dateOfLine(std::size_t at) const
    {
        return parseEnvelopeLine(m_bytes.substr(at, lineEnd(m_bytes, at) - at));
    }

    // Whether the "From " line at `at` separates two mails (see
    // MboxSplit.h); `kept` is set to the doubt when it stays in the text
    // although it is almost a separator: an envelope line that no header
    // follows, or a header that follows a line whose date cannot be read.
    Found separatorAt(std::size_t at, bool emptyBefore, const char **kept = nullptr) const
    {
        Found found;
        found.at = at;
        found.emptyBefore = emptyBefore;
        const std::size_t eol = lineEnd(m_bytes, at);
        const std::string_view line = m_bytes.substr(at, eol - at);
        found.date = parseEnvelopeLine(line);
        // "From:" starts a field, never a mail. Lines of fields are what a
        // header block is looked for in: after each of many such lines the
        // same lines would be looked at again and again. After any other
        // "From " line the look stops at the next one.
        if (!found.date && !emptyBefore && line.substr(4).find_first_not_of(" \t") != std::string_view::npos
            && line[line.find_first_not_of(" \t", 4)] == ':')
            return found;
        const std::size_t next = afterLineBreak(m_bytes, eol);
        // An envelope line with nothing after it starts a mail that was cut
        // off, which is reported rather than kept as text.
        const bool header = startsWithHeaderBlock(m_bytes.substr(next))
            || (found.date && m_bytes.find_first_not_of("\r\n", next) == kNone);
        if (header && found.date)
            found.kind = Kind::Sure;
        else if (header && emptyBefore)
            found.kind = Kind::Doubtful;
        else if (kept && found.date)
            *kept = kSeparatorKept;
        else if (kept && header)
            *kept = kUndatedKept;
        return found;
    }

    // True when the line at `at` follows an empty line of the mail that
    // starts at `start`.
    bool followsEmptyLine(std::size_t at, std::size_t start) const
    {
        const std::size_t lineBreak = lineBreakBefore(m_bytes, at);
        if (lineBreak == 0 || at - lineBreak < start)
            return false;
        const std::size_t empty = at - lineBreak;
        return empty == start || lineBreakBefore(m_bytes, empty) > 0;
    }

    // The first line from `start` on that separates two mails.
    Found nextSeparator(std::size_t start, phrase::Phrase &doubt) const
    {
        for (FromLine line = nextFromLine(m_bytes, start); line.at != kNone;
             line = nextFromLine(m_bytes, line.at + 1)) {
            if (line.quotes > 0)
                continue;
            const char *kept = nullptr;
            const Found found = separatorAt(line.at, followsEmptyLine(line.at, start), &kept);
            if (found.kind != Kind::None)
                return found;
            if (kept)
                addDoubt(doubt, kept);
        }
        return {};
    }

    // Where the next mail's envelope line starts when a mail's
    // Content-Length ends it at `end`: right there, or after one empty
    // line; kNone when the file ends there (with empty lines at most).
    // Nothing when no mail starts there: the length is wrong.
    std::optional<std::size_t> nextAfterLength(std::size_t end) const
    {
        if (!isLineStart(m_bytes, end))
            return std::nullopt;
        if (m_bytes.find_first_not_of("\r\n", end) == kNone)
            return kNone;
        std::size_t at = end;
        if (m_bytes[at] == '\r' || m_bytes[at] == '\n')
            at = afterLineBreak(m_bytes, at);
        if (!m_bytes.substr(at).starts_with(kFrom) || separatorAt(at, true).kind == Kind::None)
            return std::nullopt;
        return at;
    }

    static bool hasBareFromLine(std::string_view body)
    {
        for (FromLine line = nextFromLine(body, 0); line.at != kNone; line = nextFromLine(body, line.at + 1)) {
            if (line.quotes == 0)
                return true;
        }
        return false;
    }

    std::string_view m_bytes;
};

} // namespace

void splitMbox(std::string_view bytes, const std::function<void(MboxMail &&)> &visit) { Splitter(bytes).run(visit); }

bool hasQuotedFromLine(std::string_view body)
{
    for (FromLine line = nextFromLine(body, 0); line.at != kNone; line = nextFromLine(body, line.at + 1)) {
        if (line.quotes > 0)
            return true;
    }
    return false;
}

void appendUnquoted(std::string_view body, std::string &out)
{
    std::size_t copied = 0;
    for (FromLine line = nextFromLine(body, 0); line.at != kNone; line = nextFromLine(body, line.at + 1)) {
        if (line.quotes == 0)
            continue;
        // Everything up to the first ">" of the line, then the rest without it.
        const std::size_t quote = line.at - line.quotes;
        out.append(body.substr(copied, quote - copied));
        copied = quote + 1;
    }
    out.append(body.substr(copied));
}

} // namespace mail
