#pragma once

// Reads a set of submissions: the files, mbox files, maildirs and folders a
// user names, as one list of submissions in a fixed order.
//
// A folder that holds cur/ or new/ is a maildir: every file in those two is a
// mail. Any other folder gives every .eml and .att file below it, at any
// depth. Files are taken in the order named, and those found in a folder in
// the order of their paths. Each file is read as the companion tool reads it
// (submissions::collect): a mail or mbox gives its form attachments, anything
// else is one bare attachment. Files are mapped, not copied, so a mailbox of
// hundreds of megabytes costs no buffer of its own.
//
// Plain C++, so that the window (on a thread of its own) and the tool share it.

#include "SubmissionRows.h"
#include "Submissions.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace submissionset {

// Something that went wrong with one file; `text` does not name the file.
struct FileProblem
{
    std::string file;
    submissions::Problem problem;
};

// The files that `paths` stand for, in reading order. A path that cannot be
// read or listed is reported in `problems` and left out.
std::vector<std::string> expandPaths(const std::vector<std::string> &paths, std::vector<FileProblem> &problems);

// How far the reading is, as a number of steps out of a total that may grow:
// a file is one step, a mail of an mbox one more.
struct Progress
{
    std::uint64_t done = 0;
    std::uint64_t total = 0;
};

// Reads `files` in order and hands each submission to `add`. `progress` is
// called after each file and now and then within an mbox; reading stops
// (between two mails) once `cancel` is set, and then returns false.
bool readFiles(const std::vector<std::string> &files, const std::function<void(Incoming &&)> &add,
               const std::function<void(const Progress &)> &progress, const std::atomic<bool> &cancel,
               std::vector<FileProblem> &problems);

} // namespace submissionset
