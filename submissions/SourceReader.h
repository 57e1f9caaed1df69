#pragma once

// The one reader of submissions, for the companion tool and the Submissions
// window alike: the files, mbox files, maildirs and folders a user names
// (and standard input, "-"), as one stream of submissions in a fixed order.
//
// - A named file is read by its content, whatever its name: an mbox gives a
//   submission per form attachment of each mail, a mail its form
//   attachments, anything else is itself one bare attachment.
// - A folder is walked at any depth, its entries in the order of their
//   names' bytes. A folder holding cur/ or new/ is a maildir: every file of
//   those two is a mail. Its other subfolders (Maildir++ folders such as
//   .Forms, nested maildirs, anything else) are walked as folders too.
//   Elsewhere a file is read when its name ends in .att or .eml, or when
//   its content is a mail or an mbox (a mail program's "Inbox" has no
//   suffix); other files are passed over and counted.
// - File names keep their bytes. Only regular files are opened, without
//   blocking, and read, never mapped: a file that shrinks while it is read
//   is reported. An mbox is read a piece at a time, so it may be of any
//   size; the limits of MailLimits.h guard each mail.
// - Nothing is lost without a word: every path named gets its counts (mails
//   held, submissions, mails or files without a form, what was refused) and
//   each problem is reported with its file.
//
// Plain C++, so that the window (on a thread of its own) and the tool share it.

#include "Phrase.h"
#include "SubmissionTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace submissions {

// Something to tell the user about one file: an error (the file, or a mail
// in it, was refused: it could not be read or is over a limit), a warning
// (a form attachment whose transfer encoding or character set was damaged
// and was decoded leniently) or a note (a mail or file without a form). The
// text does not name the file; it is put into words where it is shown, in
// the user's language or in English (text.english()).
struct Problem
{
    enum class Kind { Error, Warning, Note };
    Kind kind = Kind::Error;
    std::string file; // the file's path as bytes; "-" for standard input
    phrase::Phrase text;
};

// The exit status for warnings only: the table is whole, but some of its
// cells were decoded from damaged text.
inline constexpr int kStatusWarnings = 3;

// What one path named (a file, an mbox, a maildir, a folder) held.
struct SourceCounts
{
    std::string source;            // the path as named, as bytes
    std::uint64_t mails = 0;       // mail messages found, those refused included
    std::uint64_t submissions = 0; // rows it gave
    std::uint64_t withoutForm = 0; // mails without a form attachment, and files that are no form
    std::uint64_t refused = 0;     // files and mails not read (errors)
    std::uint64_t warnings = 0;    // submissions decoded from damaged text, mails split in doubt
    std::uint64_t passedOver = 0;  // files in its folders that are neither mails nor forms

    void add(const SourceCounts &other);
};

// How far the reading is: the file being read, its bytes read of its size
// (0 when not known), and the mails read so far of every source.
struct Progress
{
    std::string file;
    std::uint64_t bytesRead = 0;
    std::uint64_t bytesTotal = 0;
    std::uint64_t mails = 0;
    std::uint64_t submissions = 0;
};

class ReadListener
{
public:
    virtual ~ReadListener() = default;
    virtual void submission(table::Submission &&submission) = 0;
    virtual void problem(Problem &&problem) = 0;
    // After each path named.
    virtual void sourceRead(const SourceCounts &) {}
    // Now and then: after each file, and after each piece of an mbox.
    virtual void progress(const Progress &) {}
    // Polled between two mails and two files; true stops the reading.
    virtual bool cancelled() { return false; }
};

struct ReadOptions
{
    // An mbox is read in pieces of about this size; a mail larger than a
    // piece makes the piece grow up to the limit of one mail.
    std::size_t pieceBytes = std::size_t(16) << 20;
};

// Reads `paths` in order and tells `listener` what they hold. Returns false
// when it was cancelled.
bool readSources(const std::vector<std::string> &paths, ReadListener &listener, const ReadOptions &options = {});

// What a file's first bytes make of it, for plain decoding: true when the
// file at `path` is a mail or an mbox (so its form attachments are decoded,
// not its header lines).
bool holdsMail(const std::string &path);

} // namespace submissions
