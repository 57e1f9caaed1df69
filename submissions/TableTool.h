#pragma once

// The companion tool's tables: every submission in the named files and
// folders (read by submissions::readSources, as the window reads them)
// written as CSV or JSON Lines to standard output, or as a workbook.
//
// JSON Lines go out as they are read. CSV and the workbook need every
// column before their first row, so their rows wait in a temporary file,
// compactly, and are written once the reading is done: memory stays about
// the same whatever the mailbox's size. The workbook replaces its file whole
// or not at all.

#include "Phrase.h"
#include "TableExport.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace submissionset {

// Writes the table of `paths` in `format` to `out`, or, for a workbook, to
// the file `workbook`. Each problem goes to `err` as "program: file: text",
// and each path's counts after it; when `err` is a terminal, the progress of
// a long reading too: said in `language`, but for the program's name, the
// file names and the mark "warning: ", which scripts may look for. Returns 0 when every file and mail was read and gave
// its submissions, 1 when something was refused, could not be read or
// written, or no submission was found at all (what could be read is still in
// the table), submissions::kStatusWarnings when all was read but some cells
// were decoded from damaged text. `forced`, when set, is the encoding every
// submission is read in, rather than the one decided for each.
// How the tool's messages name the file `path`: "standard input" for "-".
phrase::Phrase shownFile(const std::string &path);
// How they name standard output.
phrase::Phrase standardOutput();

int writeTable(const std::vector<std::string> &paths, ExportFormat format, const std::string &workbook, std::FILE *out,
               std::FILE *err, std::string_view program, std::optional<charset::Encoding> forced = {},
               const phrase::Translator &language = phrase::english());

} // namespace submissionset
