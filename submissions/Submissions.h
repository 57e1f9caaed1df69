#pragma once

// Finds the submissions in the files named on the companion tool's command
// line and writes them as one table (see SubmissionTable.h for the table).
//
// Each file is recognised by its content: a mail message or an mbox file
// gives one submission per form attachment, mails in file order and
// attachments in mail order; anything else is a bare attachment and is one
// submission itself. The MIME work is mail::readMessages'; this file reads
// the files and reports, per file, what could not be read.

#include "SubmissionTable.h"

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace submissions {

// Csv protects cells a spreadsheet would take as formulas; CsvRaw writes
// every cell as it is (see table::CsvCells).
enum class Format { Csv, CsvRaw, JsonLines };

// Something to tell the user about one file: an error (the file, or a mail
// in it, could not be read, or is over a limit; the exit status becomes 1),
// a warning (a form attachment whose transfer encoding or character set was
// damaged and was decoded leniently; the exit status becomes 3 unless an
// error makes it 1) or a note (a mail without a form attachment). The text
// does not name the file.
struct Problem
{
    enum class Kind { Error, Warning, Note };
    Kind kind = Kind::Error;
    std::string text;
};

// The exit status for warnings only: the table is whole, but some of its
// cells were decoded from damaged text.
inline constexpr int kStatusWarnings = 3;

// The largest file that is turned into a table, in bytes (the limit for mail
// files, MailLimits.h, applies to form data too: a form of hundreds of
// megabytes is no form). Plain decoding takes files of any size.
std::size_t maxTableFileBytes();

// Hands every submission in `bytes`, the content of the file named `name`,
// to `add`, in order, and records what went wrong in `problems`. A damaged
// mail adds nothing, since its attachments may be incomplete.
void collect(std::string_view name, std::string_view bytes, const std::function<void(table::Submission &&)> &add,
             std::vector<Problem> &problems);

// Reads every file of `files` ("-" is standard input) in order and writes
// the table to `out` as it is made; each problem goes to `err` as "program:
// name: text". Returns 0 when every file was read soundly, 1 when a file
// could not be read or a write failed (the others are still in the table,
// as is everything before a failing write), kStatusWarnings when every file
// was read but some with warnings.
int convertFiles(const std::vector<std::string> &files, Format format, std::FILE *out, std::FILE *err,
                 std::string_view program);

} // namespace submissions
