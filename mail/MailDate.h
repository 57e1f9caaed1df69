#pragma once

// The dates of mails: the Date field as RFC 5322 reads it, and the date of an
// mbox file's envelope line ("From SENDER DATE"). Plain C++; reading a date
// allocates nothing.
//
// A moment is a count of seconds since 1970-01-01T00:00:00Z.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mail {

// The moment the value of a Date field names, or nothing when it names none.
// Read as RFC 5322 reads it, the obsolete forms included: an optional day of
// the week (with or without its comma), the day, the month's name (in any
// case), the year, hours and minutes with or without seconds, and the zone;
// comments and folding anywhere between the parts. A two-digit year is 2000
// and on below 50 and 1900 and on from 50, a three-digit one is counted from
// 1900. The zone is +HHMM or -HHMM, or one of the obsolete names UT, GMT,
// EST, EDT, CST, CDT, MST, MDT, PST and PDT; a military letter or another
// name, whose meaning the standard leaves unknown, counts as -0000, as does
// a missing zone. A date written as asctime() writes it ("Tue Dec 15
// 10:11:12 2026") is read too, as in the envelope line below. A day that the
// month does not have, a time past 23:59:60 or a year before 1900 is no date.
std::optional<std::int64_t> parseDateField(std::string_view value);

// The moment of an mbox envelope line, or nothing when `line` (one line,
// without its line break) is no valid envelope line. A valid one is "From ",
// the sender (an address, "-" or "MAILER-DAEMON"; quoted, missing or of
// several words too), then the date as mail programs write it there:
// asctime()'s form, "Tue Dec 15 10:11:12 2026", with or without the day of
// the week or the seconds, with one or more zone words (+0100, PST, MET DST)
// before or after the year, and optionally followed by "remote from HOST";
// or an RFC 5322 date as above. A time without a zone is taken as UTC.
std::optional<std::int64_t> parseEnvelopeLine(std::string_view line);

// `moment` as YYYY-MM-DDTHH:MM:SSZ; empty outside the years 0 to 9999.
std::string utcText(std::int64_t moment);

} // namespace mail
