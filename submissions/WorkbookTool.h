#pragma once

// The companion tool's --xlsx: every submission in the named files and
// folders, read as the window reads them, written as one workbook (see
// TableExport.h). The workbook replaces its file whole or not at all.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace submissionset {

// Returns 0 when every file was read and the workbook written, 1 when a file
// could not be read (the others are in the workbook) or the workbook could
// not be written; each problem goes to `err` as "program: name: text".
int writeWorkbook(const std::string &workbook, const std::vector<std::string> &paths, std::FILE *err,
                  std::string_view program);

// Replaces `path` with `bytes` through a temporary file beside it; an empty
// string on success, the reason otherwise.
std::string replaceFile(const std::string &path, std::string_view bytes);

} // namespace submissionset
