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

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace submissions {

enum class Format { Csv, JsonLines };

// Something to tell the user about one file: an error (the file, or a mail
// in it, could not be read; the exit status becomes 1) or a note (a mail
// without a form attachment). The text does not name the file.
struct Problem
{
    bool isError = true;
    std::string text;
};

// Hands every submission in `bytes`, the content of the file named `name`,
// to `add`, in order, and records what went wrong in `problems`. A damaged
// mail adds nothing, since its attachments may be incomplete.
void collect(std::string_view name, std::string_view bytes, const std::function<void(table::Submission &&)> &add,
             std::vector<Problem> &problems);

// Reads every file of `files` ("-" is standard input) in order and writes
// the table to `out`; each problem goes to `err` as "program: name: text".
// Returns 0 when every file was read, 1 otherwise (the others are still in
// the table, as is everything before a failing write).
int convertFiles(const std::vector<std::string> &files, Format format, std::FILE *out, std::FILE *err,
                 std::string_view program);

} // namespace submissions
