#include "MailDate.h"

#include "AsciiCase.h"

#include <array>
#include <chrono>
#include <cstdio>

namespace mail {
namespace {

struct Token
{
    enum Kind : unsigned char { Word, Number, Zone, Colon, Comma };
    Kind kind = Word;
    std::string_view text;
};

// The words of a date, with comments and folding white space left out. No
// date has more words than this; a text that has is no date.
class Tokens
{
public:
    // False when `text` holds a character that has no place in a date or too
    // many words.
    bool read(std::string_view text)
    {
        std::size_t at = 0;
        while (at < text.size()) {
            const char c = text[at];
            const std::size_t start = at;
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                ++at;
                continue;
            }
            if (c == '(') {
                at = afterComment(text, at);
                continue;
            }
            Token::Kind kind;
            if (isAlpha(c)) {
                kind = Token::Word;
                while (at < text.size() && isAlpha(text[at]))
                    ++at;
            } else if (isDigit(c)) {
                kind = Token::Number;
                while (at < text.size() && isDigit(text[at]))
                    ++at;
            } else if ((c == '+' || c == '-') && at + 1 < text.size() && isDigit(text[at + 1])) {
                kind = Token::Zone;
                ++at;
                while (at < text.size() && isDigit(text[at]))
                    ++at;
            } else if (c == ':' || c == ',') {
                kind = c == ':' ? Token::Colon : Token::Comma;
                ++at;
            } else {
                return false;
            }
            if (m_count == m_tokens.size())
                return false;
            m_tokens[m_count++] = {kind, text.substr(start, at - start)};
        }
        return true;
    }

    std::size_t size() const { return m_count; }
    bool is(std::size_t i, Token::Kind kind) const { return i < m_count && m_tokens[i].kind == kind; }
    std::string_view text(std::size_t i) const { return m_tokens[i].text; }

private:
    static bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Where the comment that starts at `at` ends: comments nest, and a
    // backslash quotes the character after it. One left open runs to the end.
    static std::size_t afterComment(std::string_view text, std::size_t at)
    {
        int depth = 0;
        for (; at < text.size(); ++at) {
            const char c = text[at];
            if (c == '\\') {
                ++at;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')' && --depth == 0) {
                return at + 1;
            }
        }
        return text.size();
    }

    std::array<Token, 24> m_tokens{};
    std::size_t m_count = 0;
};

constexpr std::array<std::string_view, 7> kDays = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
constexpr std::array<std::string_view, 7> kLongDays = {"monday", "tuesday",  "wednesday", "thursday",
                                                       "friday", "saturday", "sunday"};
constexpr std::array<std::string_view, 12> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                                      "jul", "aug", "sep", "oct", "nov", "dec"};
constexpr std::array<std::string_view, 12> kLongMonths = {"january",   "february", "march",    "april",
                                                          "may",       "june",     "july",     "august",
                                                          "september", "october",  "november", "december"};

template <std::size_t N>
int indexIn(const std::array<std::string_view, N> &names, std::string_view word)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (equalsIgnoringCase(word, names[i]))
            return int(i);
    }
    return -1;
}

bool isDayName(std::string_view word) { return indexIn(kDays, word) >= 0 || indexIn(kLongDays, word) >= 0; }

// The month's number from 1, or 0 when `word` names none.
unsigned monthOf(std::string_view word)
{
    int index = indexIn(kMonths, word);
    if (index < 0)
        index = indexIn(kLongMonths, word);
    return unsigned(index + 1);
}

// The number `text` spells, when it has minDigits to maxDigits digits (nine
// at most); -1 otherwise.
int numberOf(std::string_view text, std::size_t minDigits, std::size_t maxDigits)
{
    if (text.size() < minDigits || text.size() > maxDigits || text.size() > 9)
        return -1;
    int value = 0;
    for (const char c : text)
        value = value * 10 + (c - '0');
    return value;
}

// The year of a date: two digits are 2000 to 2049 or 1950 to 1999, three
// are counted from 1900 (as a year since 1900 was once written); -1 for no
// year.
int yearOf(std::string_view text)
{
    const int year = numberOf(text, 2, 9);
    if (year < 0)
        return -1;
    if (text.size() == 2)
        return year < 50 ? 2000 + year : 1900 + year;
    if (text.size() == 3)
        return 1900 + year;
    return year;
}

// What a zone word adds to UTC, in minutes. The United States' names are
// known; any other (a military letter, a local name) is unknown and counts
// as -0000. A word too long for a zone is none.
bool zoneWordOffset(std::string_view word, int &minutes)
{
    struct Named
    {
        std::string_view name;
        int hours;
    };
    static constexpr std::array<Named, 8> kKnown = {
        {{"est", -5}, {"edt", -4}, {"cst", -6}, {"cdt", -5}, {"mst", -7}, {"mdt", -6}, {"pst", -8}, {"pdt", -7}}};
    if (word.empty() || word.size() > 5)
        return false;
    minutes = 0;
    for (const Named &known : kKnown) {
        if (equalsIgnoringCase(word, known.name))
            minutes = known.hours * 60;
    }
    return true;
}

// +HHMM or -HHMM in minutes.
bool zoneNumberOffset(std::string_view zone, int &minutes)
{
    const int digits = numberOf(zone.substr(1), 4, 4);
    if (digits < 0 || digits % 100 > 59)
        return false;
    minutes = (digits / 100) * 60 + digits % 100;
    if (zone[0] == '-')
        minutes = -minutes;
    return true;
}

struct Parts
{
    int year = -1;
    unsigned month = 0;
    int day = -1;
    int hour = -1;
    int minute = -1;
    int second = 0;
    int zoneMinutes = 0;
};

std::optional<std::int64_t> momentOf(const Parts &parts)
{
    using namespace std::chrono;
    if (parts.year < 1900 || parts.year > 9999 || parts.month == 0 || parts.day < 1 || parts.hour < 0 || parts.hour > 23
        || parts.minute < 0 || parts.minute > 59 || parts.second < 0 || parts.second > 60)
        return std::nullopt;
    const year_month_day date{year(parts.year), month(parts.month), day(unsigned(parts.day))};
    if (!date.ok())
        return std::nullopt;
    return std::int64_t(sys_days(date).time_since_epoch().count()) * 86400 + parts.hour * 3600 + parts.minute * 60
        + parts.second - std::int64_t(parts.zoneMinutes) * 60;
}

// hh:mm or hh:mm:ss from token `i` on; advances `i` past it.
bool readTime(const Tokens &tokens, std::size_t &i, Parts &parts)
{
    if (!tokens.is(i, Token::Number) || !tokens.is(i + 1, Token::Colon) || !tokens.is(i + 2, Token::Number))
        return false;
    parts.hour = numberOf(tokens.text(i), 1, 2);
    parts.minute = numberOf(tokens.text(i + 2), 1, 2);
    i += 3;
    if (tokens.is(i, Token::Colon)) {
        if (!tokens.is(i + 1, Token::Number))
            return false;
        parts.second = numberOf(tokens.text(i + 1), 1, 2);
        i += 2;
    }
    return parts.hour >= 0 && parts.minute >= 0 && parts.second >= 0;
}

// Zone words from token `i` on, as many as there are (+0100, PST, MET DST);
// the first number, else the first known name, sets the offset.
void readZones(const Tokens &tokens, std::size_t &i, Parts &parts, bool &zoneSeen)
{
    bool numberSeen = false;
    for (; i < tokens.size(); ++i) {
        int minutes = 0;
        if (tokens.is(i, Token::Zone) && zoneNumberOffset(tokens.text(i), minutes)) {
            if (!numberSeen)
                parts.zoneMinutes = minutes;
            numberSeen = true;
        } else if (tokens.is(i, Token::Word) && zoneWordOffset(tokens.text(i), minutes)) {
            if (!numberSeen && !zoneSeen)
                parts.zoneMinutes = minutes;
        } else {
            return;
        }
        zoneSeen = true;
    }
}

// [day-of-week [","]] day month year time [zone], from token `i` on.
std::optional<std::int64_t> readRfc5322(const Tokens &tokens, std::size_t i)
{
    Parts parts;
    if (!tokens.is(i, Token::Number) || !tokens.is(i + 1, Token::Word) || !tokens.is(i + 2, Token::Number))
        return std::nullopt;
    parts.day = numberOf(tokens.text(i), 1, 2);
    parts.month = monthOf(tokens.text(i + 1));
    parts.year = yearOf(tokens.text(i + 2));
    i += 3;
    if (!readTime(tokens, i, parts))
        return std::nullopt;
    // The zone: one number or one name. A name after a number repeats it,
    // as some programs write it ("+0100 CET"), and is passed over.
    int minutes = 0;
    if (tokens.is(i, Token::Zone)) {
        if (!zoneNumberOffset(tokens.text(i), minutes))
            return std::nullopt;
        parts.zoneMinutes = minutes;
        ++i;
        if (tokens.is(i, Token::Word) && tokens.size() == i + 1 && zoneWordOffset(tokens.text(i), minutes))
            ++i;
    } else if (tokens.is(i, Token::Word)) {
        if (!zoneWordOffset(tokens.text(i), minutes))
            return std::nullopt;
        parts.zoneMinutes = minutes;
        ++i;
    }
    if (i != tokens.size())
        return std::nullopt;
    return momentOf(parts);
}

// [day-of-week] month day time [zones] year [zones], or with the year
// before the time; from token `i` on.
std::optional<std::int64_t> readAsctime(const Tokens &tokens, std::size_t i)
{
    Parts parts;
    if (!tokens.is(i, Token::Word) || !tokens.is(i + 1, Token::Number))
        return std::nullopt;
    parts.month = monthOf(tokens.text(i));
    parts.day = numberOf(tokens.text(i + 1), 1, 2);
    i += 2;
    bool zoneSeen = false;
    if (tokens.is(i, Token::Number) && !tokens.is(i + 1, Token::Colon)) {
        parts.year = yearOf(tokens.text(i));
        ++i;
        if (!readTime(tokens, i, parts))
            return std::nullopt;
        readZones(tokens, i, parts, zoneSeen);
    } else {
        if (!readTime(tokens, i, parts))
            return std::nullopt;
        readZones(tokens, i, parts, zoneSeen);
        if (!tokens.is(i, Token::Number))
            return std::nullopt;
        parts.year = yearOf(tokens.text(i));
        ++i;
        readZones(tokens, i, parts, zoneSeen);
    }
    if (i != tokens.size())
        return std::nullopt;
    return momentOf(parts);
}

std::optional<std::int64_t> readDate(std::string_view text)
{
    Tokens tokens;
    if (!tokens.read(text))
        return std::nullopt;
    std::size_t i = 0;
    if (tokens.is(i, Token::Word) && isDayName(tokens.text(i))) {
        ++i;
        if (tokens.is(i, Token::Comma))
            ++i;
    }
    if (tokens.is(i, Token::Number))
        return readRfc5322(tokens, i);
    return readAsctime(tokens, i);
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

std::optional<std::int64_t> parseDateField(std::string_view value) { return readDate(value); }

std::optional<std::int64_t> parseEnvelopeLine(std::string_view line)
{
    constexpr std::string_view kFrom = "From ";
    if (!line.starts_with(kFrom))
        return std::nullopt;
    std::string_view rest = line.substr(kFrom.size());
    // "From:" and "From :" start a header field, never an envelope line.
    if (const std::size_t first = rest.find_first_not_of(" \t"); first != std::string_view::npos && rest[first] == ':')
        return std::nullopt;
    // "remote from HOST" closes a line that came through UUCP.
    if (const std::size_t remote = rest.rfind(" remote from "); remote != std::string_view::npos)
        rest = rest.substr(0, remote);
    // The sender is one word as a rule, but may be missing, quoted or of
    // several words: the date is looked for after each of the first words.
    constexpr int kWordsTried = 6;
    std::size_t at = 0;
    for (int word = 0; word < kWordsTried; ++word) {
        while (at < rest.size() && isBlank(rest[at]))
            ++at;
        if (at == rest.size())
            return std::nullopt;
        if (const std::optional<std::int64_t> moment = readDate(rest.substr(at)))
            return moment;
        // A quoted sender's words end at its closing quote.
        if (rest[at] == '"') {
            const std::size_t close = rest.find('"', at + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            at = close + 1;
        }
        while (at < rest.size() && !isBlank(rest[at]))
            ++at;
    }
    return std::nullopt;
}

std::string utcText(std::int64_t moment)
{
    using namespace std::chrono;
    // Years 0 to 9999 lie well inside this.
    constexpr std::int64_t kLimit = std::int64_t(400) * 146097 * 86400;
    if (moment < -kLimit || moment > kLimit)
        return {};
    const sys_seconds time{seconds(moment)};
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const std::int64_t inDay = (time - day).count();
    if (int(date.year()) < 0 || int(date.year()) > 9999)
        return {};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), int(inDay / 3600), int(inDay / 60 % 60), int(inDay % 60));
    return text;
}

} // namespace mail
